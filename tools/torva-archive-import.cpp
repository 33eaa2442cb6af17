
#include "biography/BlockLayout.h"
#include "biography/desktop/Archive.h"
#include "biography/table/RecordTable.h"
#include "common/MessageTitles.h"
#include "common/desktop/ConsolePlatform.h"
#include "common/desktop/FileIo.h"
#include "common/desktop/MessageBox.h"
#include "common/desktop/QtText.h"
#include "tools/ArchiveVerbs.h"
#include "tools/ArchiveWrite.h"
#include "tools/VerbOutput.h"

namespace {

// Every refusal of the table, one message each (RefusalMessages).
void ShowRefusals(const std::vector<InputRefused>& refusals) {
    for (const std::u16string& message : RefusalMessages(refusals))
        GFnc_ShowMessage(ToQString(message), kIconExclamation, ToQString(kInputErrorTitle));
}

}  // namespace

// Applies a CSV, TSV or JSON table to the archive and saves it to OUT as the editor saves; a
// refused table writes nothing. With --dry-run it writes nothing at all and lists the changes.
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
        for (const TableChange& change : import.changes)
            PrintLine(ToQString(DescribeChange(change, *format)));
        PrintLine(ToQString(DescribeDryRun(import.summary, *format)));
        return 0;
    }
    write->keepBackups();
    try {
        if (!SaveArchiveTo(archive, operands[2])) return 1;
    } catch (BlockTooLong& tooLong) {
        tooLong.setMostGrown(MostGrownRecord(archive.blocks, before, tooLong.block()));
        throw;
    }
    PrintLine(write->successLine(
        ToQString(DescribeTableImport(import.summary, *format, ViewOf(operands[2])))));
    return 0;
}
