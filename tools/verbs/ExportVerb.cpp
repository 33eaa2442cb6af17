/*
 * Builds the whole table in memory before it touches the output, so a load that fails leaves the
 * old table as it was.
 */
#include "biography/table/RecordTable.h"
#include "tools/verbs/ToolOutput.h"
#include "tools/verbs/Verbs.h"

// Writes every record as a row of a CSV or JSON table, chosen by the name of OUT.
int RunExport(Tool& tool, const Arguments& operands, const Arguments&) {
    const std::optional<TableFormat> format =
        TableFormatArgument(tool, operands[1], TableUse::Written);
    // An unusable output name gives status 2, a folder as the input 1.
    if (!format || RefuseOutputOverInput(tool, operands[1], operands[0], u"アーカイブ")) return 2;
    if (RefuseFolders(tool, {operands[0]})) return 1;
    const LoadedArchive archive = tool.files.loadArchive(operands[0]);
    const std::string text = ExportRecordTable(archive.blocks, *format);
    const Bytes table(text.begin(), text.end());
    const auto concerned = tool.console.concern(operands[1]);
    // Must come before the save, which replaces the old table that this compares and keeps.
    const bool kept = tool.files.keepDifferingFile(operands[1], table);
    tool.files.saveFile(table, operands[1]);
    std::u16string line = DescribeTableExport(archive.blocks.size() * kSlotsPerBlock, operands[1]);
    if (kept) line += u"前の表は " + operands[1] + u".bak に残しました。";
    PrintLine(tool, line);
    return 0;
}
