#include "biography/Archive.h"
#include "biography/ModTorva.h"
#include "tools/ArchiveVerbs.h"
#include "tools/VerbOutput.h"

// Loads and saves exactly as the editor does without edits; OUT is written only on success.
int RunResave(const QStringList& arguments) {
    LoadArchiveFrom(arguments[0]);
    if (!SaveArchiveTo(arguments[1])) return 1;
    PrintSavedBlocks(gRetBlocks.size(), arguments[1]);
    return 0;
}
