#include "biography/desktop/Archive.h"
#include "biography/table/RecordFind.h"
#include "biography/table/TableCell.h"
#include "biography/table/TableColumn.h"
#include "common/desktop/ConsolePlatform.h"
#include "common/desktop/QtText.h"
#include "tools/ArchiveVerbs.h"
#include "tools/VerbOutput.h"

// Lists every field of the archive's records that holds TEXT, as the editor's search finds it:
// 「0003 森鴎外 列伝: …excerpt…」. Status 0 when something is found, 1 when nothing is, 2 on an
// error.
int RunFind(const QStringList& operands, const QStringList&) {
    SetFailureStatus(2);
    if (RefuseFolders({operands[1]})) return 2;
    const LoadedArchive archive = LoadArchiveFrom(operands[1]);
    const std::vector<FoundText> found = FindInRecords(archive.blocks, ViewOf(operands[0]));
    for (const FoundText& text : found)
        PrintLine(QStringLiteral("%1 %2 %3: %4")
                      .arg(ToQString(TableNumber(text.number)), ToQString(CellExcerpt(text.name)),
                           ToQString(ColumnName(TableFormat::Csv, text.column)),
                           ToQString(text.excerpt)));
    if (found.empty())
        PrintLine(QStringLiteral("「%1」を含む記録はありません。")
                      .arg(ToQString(CellExcerpt(ViewOf(operands[0])))));
    return found.empty() ? 1 : 0;
}
