#include "biography/ControlCharacters.h"
#include "biography/NameList.h"
#include "biography/desktop/Archive.h"
#include "common/desktop/QtText.h"
#include "tools/ArchiveVerbs.h"
#include "tools/VerbOutput.h"

// The lines of the editor's name list, one per record; a control character of a name is shown
// as its escape, so that a name can neither steer the terminal nor look like two lines.
int RunList(const QStringList& operands, const QStringList&) {
    const LoadedArchive archive = LoadArchiveFrom(operands[0]);
    QString lines;
    int number = 0;
    for (const RetBlock& block : archive.blocks) {
        for (const RetRecord& record : block.Records)
            lines +=
                ToQString(FormatNameLine(number++, EscapeControlCharacters(record.Name.text()))) +
                QLatin1Char('\n');
    }
    PrintText(lines);
    return 0;
}
