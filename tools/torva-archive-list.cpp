#include "biography/Archive.h"
#include "biography/NameList.h"
#include "tools/ArchiveVerbs.h"
#include "tools/ConsoleOutput.h"

// The lines of the editor's name list, one per record.
int RunList(const QStringList& arguments) {
    const LoadedArchive archive = LoadArchiveFrom(arguments[0]);
    QString lines;
    int number = 0;
    for (const RetBlock& block : archive.blocks) {
        for (const RetRecord& record : block.Records)
            lines += FormatNameLine(number++, record.Name.text()) + QLatin1Char('\n');
    }
    PrintText(lines);
    return 0;
}
