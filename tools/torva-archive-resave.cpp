#include "biography/Archive.h"
#include "tools/ArchiveVerbs.h"
#include "tools/VerbOutput.h"

// Loads and saves exactly as the editor does without edits; OUT is written only on success.
int RunResave(const QStringList& arguments) {
    LoadedArchive archive = LoadArchiveFrom(arguments[0]);
    if (!SaveArchiveTo(archive, arguments[1])) return 1;
    PrintSavedBlocks(archive.blocks.size(), arguments[1]);
    return 0;
}
