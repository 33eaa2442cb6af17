#include "biography/ControlCharacters.h"
#include "biography/NameList.h"
#include "tools/verbs/ToolOutput.h"
#include "tools/verbs/Verbs.h"

// The lines of the editor's name list, one per record; a control character of a name is shown
// as its escape, so that a name can neither steer the terminal nor look like two lines.
int RunList(Tool& tool, const Arguments& operands, const Arguments&) {
    const LoadedArchive archive = tool.files.loadArchive(operands[0]);
    std::u16string lines;
    int number = 0;
    for (const RetBlock& block : archive.blocks) {
        for (const RetRecord& record : block.Records)
            lines += FormatNameLine(number++, EscapeControlCharacters(record.Name.text())) + u'\n';
    }
    PrintText(tool, lines);
    return 0;
}
