#include "biography/Archive.h"
#include "biography/ModTorva.h"
#include "biography/RecordTableImport.h"
#include "biography/RecordTableReading.h"
#include "common/ConsolePlatform.h"
#include "common/FileIo.h"
#include "common/MessageBox.h"
#include "tools/ArchiveVerbs.h"
#include "tools/ArchiveWrite.h"
#include "tools/ConsoleOutput.h"
#include "tools/TableVerbs.h"

// Applies a CSV or JSON table to the archive and saves it to OUT as the editor saves; a refused
// table writes nothing.
int RunImport(const QStringList& arguments) {
    const std::optional<TableFormat> format = TableFormatArgument(arguments[1]);
    if (!format || RefuseOutputOverInput(arguments[2], arguments[1], QStringLiteral("取り込む表")))
        return 2;
    ArchiveWrite write(arguments[2], arguments);
    LoadArchiveFrom(arguments[0]);
    TableImportSummary summary;
    {
        const ConcernedFile concerned(arguments[1]);
        const Bytes file = GFnc_ReadFile(arguments[1], false);
        try {
            summary = ImportRecordTable(QByteArray(reinterpret_cast<const char*>(file.data()),
                                                   static_cast<qsizetype>(file.size())),
                                        *format, gRetBlocks);
        } catch (const TableRefused& refusal) {
            GFnc_ShowMessage(refusal.message(), kIconExclamation, QStringLiteral("入力エラー"));
            return 1;
        }
    }
    write.keepBackups();
    if (!SaveArchiveTo(arguments[2])) return 1;
    PrintLine(write.successLine(DescribeTableImport(summary, *format, arguments[2])));
    return 0;
}
