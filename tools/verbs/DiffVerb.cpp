#include <algorithm>

#include "biography/table/TableChange.h"
#include "biography/table/TableColumn.h"
#include "biography/table/TablePatch.h"
#include "common/Decimal.h"
#include "tools/verbs/ToolOutput.h"
#include "tools/verbs/Verbs.h"

namespace {

// The records that only the larger archive has, on a line of their own.
void PrintUnmatched(Tool& tool, std::size_t oldBlocks, std::size_t newBlocks) {
    if (oldBlocks == newBlocks) return;
    const int first = static_cast<int>(std::min(oldBlocks, newBlocks)) * kSlotsPerBlock;
    const int end = static_cast<int>(std::max(oldBlocks, newBlocks)) * kSlotsPerBlock;
    PrintLine(tool, std::u16string(oldBlocks > newBlocks ? u"OLD" : u"NEW") +
                        u" だけにある記録が " + DecimalText(end - first) + u" 件あります（番号 " +
                        TableNumber(first) + u" から " + TableNumber(end - 1) + u"）。");
}

}  // namespace

// Lists the fields that differ between the records of OLD and NEW that share a number, and with
// OUT writes the patch that import applies to OLD to give NEW. Status 0 when the archives hold
// the same records, 1 when they differ, 2 on an error.
int RunDiff(Tool& tool, const Arguments& operands, const Arguments&) {
    tool.console.setFailureStatus(2);
    std::optional<TableFormat> format;
    if (operands.size() > 2) {
        format = TableFormatArgument(tool, operands[2], TableUse::Written);
        if (!format || RefuseOutputOverInput(tool, operands[2], operands[0], u"OLD") ||
            RefuseOutputOverInput(tool, operands[2], operands[1], u"NEW"))
            return 2;
    }
    if (RefuseFolders(tool, {operands[0], operands[1]})) return 2;
    const LoadedArchive before = tool.files.loadArchive(operands[0]);
    const LoadedArchive after = tool.files.loadArchive(operands[1]);
    const std::vector<TableChange> changes = CompareRecords(before.blocks, after.blocks);
    for (const TableChange& change : changes)
        PrintLine(tool, DescribeChange(change, TableFormat::Csv));
    PrintUnmatched(tool, before.blocks.size(), after.blocks.size());
    if (format) {
        const std::vector<PatchRow> rows = PatchBetween(before.blocks, after.blocks);
        const std::string patch = WritePatch(rows, *format);
        const auto concerned = tool.console.concern(operands[2]);
        tool.files.saveFile(Bytes(patch.begin(), patch.end()), operands[2]);
        const auto spellings = std::ranges::count_if(
            changes, [](const TableChange& change) { return change.spellingOnly; });
        std::u16string line = u"違う " + DecimalText(rows.size()) + u" 件の項目を " + operands[2] +
                              u" に書き出しました。";
        if (spellings != 0)
            line += u"保存のバイトだけが違う " + DecimalText(spellings) +
                    u" 件は表に書けないため、含めていません。";
        PrintLine(tool, line);
    }
    return changes.empty() && before.blocks.size() == after.blocks.size() ? 0 : 1;
}
