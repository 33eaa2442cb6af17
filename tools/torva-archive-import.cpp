#include "biography/Archive.h"
#include "biography/table/RecordTable.h"
#include "common/ConsolePlatform.h"
#include "common/FileIo.h"
#include "common/MessageBox.h"
#include "tools/ArchiveVerbs.h"
#include "tools/ArchiveWrite.h"
#include "tools/VerbOutput.h"

// Applies a CSV or JSON table to the archive and saves it to OUT as the editor saves; a refused
// table writes nothing.
int RunImport(const QStringList& arguments) {
    const std::optional<TableFormat> format = TableFormatArgument(arguments[1]);
    if (!format || RefuseOutputOverInput(arguments[2], arguments[1], QStringLiteral("取り込む表")))
        return 2;
    ArchiveWrite write(arguments[2], arguments);
    LoadedArchive archive = LoadArchiveFrom(arguments[0]);
    TableImport import;
    {
        const ConcernedFile concerned(arguments[1]);
        const Bytes file = GFnc_ReadFile(arguments[1], false);
        import = ImportRecordTable(QByteArray(reinterpret_cast<const char*>(file.data()),
                                              static_cast<qsizetype>(file.size())),
                                   *format, archive.blocks);
        if (!import.refusals.empty()) {
            GFnc_ShowMessage(import.refusals.front().message(), kIconExclamation,
                             QStringLiteral("入力エラー"));
            return 1;
        }
    }
    write.keepBackups();
    if (!SaveArchiveTo(archive, arguments[2])) return 1;
    PrintLine(write.successLine(DescribeTableImport(import.summary, *format, arguments[2])));
    return 0;
}
