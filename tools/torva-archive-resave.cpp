#include "biography/Archive.h"
#include "tools/ArchiveVerbs.h"
#include "tools/ArchiveWrite.h"
#include "tools/VerbOutput.h"

// Loads and saves exactly as the editor does without edits; OUT is written only on success.
int RunResave(const QStringList& arguments) {
    ArchiveWrite write(arguments[1], arguments);
    LoadedArchive archive = LoadArchiveFrom(arguments[0]);
    write.keepBackups();
    if (!SaveArchiveTo(archive, arguments[1])) return 1;
    PrintLine(write.successLine(SavedBlocksLine(archive.blocks.size(), arguments[1])));
    return 0;
}
