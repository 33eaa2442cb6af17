#include <algorithm>
#include <map>

#include "biography/ArchiveBytes.h"
#include "biography/BlockLayout.h"
#include "biography/ControlCharacters.h"
#include "biography/desktop/Archive.h"
#include "biography/table/TableChange.h"
#include "biography/table/TableColumn.h"
#include "biography/table/TableImport.h"
#include "common/desktop/ConsolePlatform.h"
#include "common/desktop/FileIo.h"
#include "common/desktop/MessageBox.h"
#include "common/desktop/QtText.h"
#include "tools/ArchiveVerbs.h"
#include "tools/ArchiveWrite.h"
#include "tools/VerbOutput.h"

namespace {

// Which record of the block the table made longest, as a sentence, or nothing when it lengthened
// none.
QString MostGrown(const TableImport& import, std::size_t block) {
    std::map<int, std::int64_t> growth;
    for (const TableChange& change : import.changes) {
        if (static_cast<std::size_t>(change.number / kSlotsPerBlock) + 1 == block)
            growth[change.number] += static_cast<std::int64_t>(change.after.size()) -
                                     static_cast<std::int64_t>(change.before.size());
    }
    const auto most =
        std::ranges::max_element(growth, {}, &std::pair<const int, std::int64_t>::second);
    if (most == growth.end() || most->second <= 0) return {};
    std::u16string name;
    for (const TableChange& change : import.changes) {
        if (change.number == most->first) name = change.name;
    }
    return QStringLiteral("最も長くなったのは番号 %1 %2 (%3 文字増) です。")
        .arg(ToQString(TableNumber(most->first)), ToQString(EscapeControlCharacters(name)))
        .arg(most->second);
}

// Tells why the table makes a block too long to save (DescribeBlockTooLong): the block, its
// records and the record that grew most.
void ShowBlockTooLong(const TableImport& import, std::size_t block) {
    GFnc_ShowMessage(DescribeBlockTooLong(block, MostGrown(import, block)), kIconExclamation,
                     QStringLiteral("入力エラー"));
}

// Every refusal of the table, one message each (RefusalMessages).
void ShowRefusals(const std::vector<InputRefused>& refusals) {
    for (const std::u16string& message : RefusalMessages(refusals))
        GFnc_ShowMessage(ToQString(message), kIconExclamation, QStringLiteral("入力エラー"));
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
                         kIconExclamation, QStringLiteral("入力エラー"));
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
            ShowBlockTooLong(import, tooLong.block());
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
        ShowBlockTooLong(import, tooLong.block());
        return 1;
    }
    PrintLine(write->successLine(
        ToQString(DescribeTableImport(import.summary, *format, ViewOf(operands[2])))));
    return 0;
}
