#include "biography/desktop/Archive.h"
#include "biography/table/RecordTable.h"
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
    const LoadedArchive archive = LoadArchiveFrom(operands[0]);
    const std::string table = ExportRecordTable(archive.blocks, *format);
    const ConcernedFile concerned(operands[1]);
    GSub_SaveFile(Bytes(table.begin(), table.end()), operands[1], false);
    PrintLine(ToQString(
        DescribeTableExport(archive.blocks.size() * kSlotsPerBlock, ViewOf(operands[1]))));
    return 0;
}
