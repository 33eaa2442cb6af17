/*
 * Turns an archive into a text table and saves it under the name that also chose the format. The
 * whole table is built in memory before OUT is touched, so a failed load leaves an older table as
 * it was.
 */
#include "biography/desktop/Archive.h"
#include "biography/table/RecordTable.h"
#include "common/desktop/Backup.h"
#include "common/desktop/ConsolePlatform.h"
#include "common/desktop/FileIo.h"
#include "common/desktop/QtText.h"
#include "tools/ArchiveVerbs.h"
#include "tools/VerbOutput.h"

// Writes every record as a row of a CSV or JSON table, chosen by the name of OUT.
int RunExport(const QStringList& operands, const QStringList&) {
    const std::optional<TableFormat> format = TableFormatArgument(operands[1], TableUse::Written);
    if (!format || RefuseOutputOverInput(operands[1], operands[0], QStringLiteral("アーカイブ")))
        return 2;
    if (RefuseFolders({operands[0]})) return 1;
    const LoadedArchive archive = LoadArchiveFrom(operands[0]);
    const std::string text = ExportRecordTable(archive.blocks, *format);
    const Bytes table(text.begin(), text.end());
    const ConcernedFile concerned(operands[1]);
    // Has to come before the save, which replaces the very content to be kept; the result decides
    // whether the closing line mentions the .bak file.
    const bool kept = KeepDifferingFile(operands[1], table);
    GSub_SaveFile(table, operands[1], false);
    QString line =
        ToQString(DescribeTableExport(archive.blocks.size() * kSlotsPerBlock, ViewOf(operands[1])));
    if (kept) line += QStringLiteral("前の表は %1.bak に残しました。").arg(operands[1]);
    PrintLine(line);
    return 0;
}
