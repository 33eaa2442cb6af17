#include "tools/verbs/ArchiveWrite.h"
#include "tools/verbs/ToolOutput.h"
#include "tools/verbs/Verbs.h"

// Loads and saves exactly as the editor does without edits; OUT is written only on success.
int RunResave(Tool& tool, const Arguments& operands, const Arguments& flags) {
    const auto write = WriteArchive(tool, operands[1], flags);
    LoadedArchive archive = tool.files.loadArchive(operands[0]);
    if (!write->save(archive)) return 1;
    PrintLine(tool, SuccessLine(*write, SavedBlocksLine(archive.blocks.size(), operands[1])));
    return 0;
}
