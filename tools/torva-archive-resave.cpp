#include "biography/desktop/Archive.h"
#include "tools/ArchiveVerbs.h"
#include "tools/ArchiveWrite.h"
#include "tools/VerbOutput.h"

// Loads and saves exactly as the editor does without edits; OUT is written only on success.
int RunResave(const QStringList& operands, const QStringList& flags) {
    ArchiveWrite write(operands[1], flags);
    LoadedArchive archive = LoadArchiveFrom(operands[0]);
    if (!write.save(archive)) return 1;
    PrintLine(write.successLine(SavedBlocksLine(archive.blocks.size(), operands[1])));
    return 0;
}
