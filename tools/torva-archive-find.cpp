#include "biography/Archive.h"
#include "biography/table/RecordTable.h"
#include "tools/ArchiveVerbs.h"
#include "tools/VerbOutput.h"

// Lists every field of the archive's records that holds TEXT, as the editor's search finds it:
// 「0003 森鴎外 列伝: …excerpt…」. Status 0 when something is found, 1 when nothing is.
int RunFind(const QStringList& arguments) {
    const LoadedArchive archive = LoadArchiveFrom(arguments[1]);
    const std::vector<FoundText> found =
        FindInRecords(archive.blocks, arguments[0].toStdU16String());
    for (const FoundText& text : found)
        PrintLine(QStringLiteral("%1 %2 %3: %4")
                      .arg(QStringView(TableNumber(text.number)).toString(),
                           QStringView(CellExcerpt(text.name)).toString(),
                           QStringView(ColumnName(TableFormat::Csv, text.column)).toString(),
                           QStringView(text.excerpt).toString()));
    if (found.empty())
        PrintLine(QStringLiteral("「%1」を含む記録はありません。")
                      .arg(QStringView(CellExcerpt(arguments[0].toStdU16String())).toString()));
    return found.empty() ? 1 : 0;
}
