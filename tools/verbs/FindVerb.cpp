#include "biography/table/RecordFind.h"
#include "biography/table/TableCell.h"
#include "biography/table/TableColumn.h"
#include "tools/verbs/ToolOutput.h"
#include "tools/verbs/Verbs.h"

// Lists every field of the archive's records that holds TEXT, as the editor's search finds it:
// 「0003 森鴎外 列伝: …excerpt…」. Status 0 when something is found, 1 when nothing is, 2 on an
// error.
int RunFind(Tool& tool, const Arguments& operands, const Arguments&) {
    tool.console.setFailureStatus(2);
    if (RefuseFolders(tool, {operands[1]})) return 2;
    const LoadedArchive archive = tool.files.loadArchive(operands[1]);
    const std::vector<FoundText> found = FindInRecords(archive.blocks, operands[0]);
    for (const FoundText& text : found)
        PrintLine(tool, TableNumber(text.number) + u' ' + CellExcerpt(text.name) + u' ' +
                            std::u16string(ColumnName(TableFormat::Csv, text.column)) + u": " +
                            text.excerpt);
    if (found.empty())
        PrintLine(tool, u"「" + CellExcerpt(operands[0]) + u"」を含む記録はありません。");
    return found.empty() ? 1 : 0;
}
