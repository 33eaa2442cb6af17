
#include "biography/ArchiveBytes.h"
#include "biography/BlockLayout.h"
#include "biography/FailureNotice.h"
#include "biography/desktop/Archive.h"
#include "biography/table/TableChange.h"
#include "biography/table/TableColumn.h"
#include "biography/table/TableImport.h"
#include "common/MessageTitles.h"
#include "common/desktop/ConsolePlatform.h"
#include "common/desktop/FileIo.h"
#include "common/desktop/MessageBox.h"
#include "common/desktop/QtText.h"
#include "tools/ArchiveVerbs.h"
#include "tools/ArchiveWrite.h"
#include "tools/VerbOutput.h"

namespace {

// Tells why the table makes a block too long to save, in its one wording: the block, its records
// and the record that the table made longest (against before, the blocks as loaded).
void ShowBlockTooLong(BlockTooLong tooLong, const LoadedArchive& archive,
                      const std::vector<RetBlock>& before) {
    tooLong.setMostGrown(MostGrownRecord(archive.blocks, before, tooLong.block()));
    const Notice notice = NoticeOfFailure(tooLong);
    GFnc_ShowMessage(ToQString(notice.text), notice.icon, ToQString(notice.title));
}

// Every refusal of the table, one message each (RefusalMessages).
void ShowRefusals(const std::vector<InputRefused>& refusals) {
    for (const std::u16string& message : RefusalMessages(refusals))
        GFnc_ShowMessage(ToQString(message), kIconExclamation, ToQString(kInputErrorTitle));
}

}  // namespace

// Applies a CSV, TSV or JSON table to the archive and saves it to OUT as the editor saves; a
// refused table, or one that changes nothing, writes nothing. With --dry-run it writes nothing at
// all and lists the changes.
int RunImport(const QStringList& operands, const QStringList& flags) {
    const bool dryRun = flags.contains(QStringLiteral("--dry-run"));
    if (operands.size() < 3 && !dryRun) {
        GFnc_ShowMessage(QStringLiteral("保存先の OUT を指定してください（--dry-run のときだけ"
                                        "省けます）。"),
                         kIconExclamation, ToQString(kInputErrorTitle));
        return 2;
    }
    const std::optional<TableFormat> format = TableFormatArgument(operands[1], TableUse::Read);
    if (!format) return 2;
    if (operands.size() > 2 &&
        RefuseOutputOverInput(operands[2], operands[1], QStringLiteral("取り込む表")))
        return 2;
    std::optional<ArchiveWrite> write;
    if (!dryRun) write.emplace(operands[2], flags);
    LoadedArchive archive = LoadArchiveFrom(operands[0]);
    const std::vector<RetBlock> before = archive.blocks;
    TableImport import;
    {
        const ConcernedFile concerned(operands[1]);
        const Bytes file = GFnc_ReadFile(operands[1], false);
        import = ImportRecordTable(
            std::string_view(reinterpret_cast<const char*>(file.data()), file.size()), *format,
            archive.blocks);
        if (!import.refusals.empty()) {
            ShowRefusals(import.refusals);
            return 1;
        }
    }
    if (dryRun) {
        // The blocks are laid out as the save lays them out, so that a block too long is
        // refused here as the import would refuse it.
        try {
            PutArchiveEntries(archive.headEntry, archive.blocks);
        } catch (const BlockTooLong& tooLong) {
            ShowBlockTooLong(tooLong, archive, before);
            return 1;
        }
        for (const TableChange& change : import.changes)
            PrintLine(ToQString(DescribeChange(change, *format)));
        PrintLine(ToQString(DescribeDryRun(import.summary, *format)));
        return 0;
    }
    if (import.summary.changedRecords == 0) {
        PrintLine(ToQString(DescribeTableImport(import.summary, *format, ViewOf(operands[2]))));
        return 0;
    }
    try {
        if (!write->save(archive)) return 1;
    } catch (const BlockTooLong& tooLong) {
        ShowBlockTooLong(tooLong, archive, before);
        return 1;
    }
    PrintLine(write->successLine(
        ToQString(DescribeTableImport(import.summary, *format, ViewOf(operands[2])))));
    return 0;
}
