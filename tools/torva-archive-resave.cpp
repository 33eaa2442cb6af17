#include "biography/Archive.h"
#include "biography/ModTorva.h"
#include "tools/ArchiveVerbs.h"
#include "tools/ArchiveWrite.h"
#include "tools/SavedLine.h"

// Loads and saves exactly as the editor does without edits; OUT is written only on success.
int RunResave(const QStringList& arguments) {
    ArchiveWrite write(arguments[1], arguments);
    LoadArchiveFrom(arguments[0]);
    write.keepBackups();
    if (!SaveArchiveTo(arguments[1])) return 1;
    PrintLine(write.successLine(SavedBlocksLine(gRetBlocks.size(), arguments[1])));
    return 0;
}
