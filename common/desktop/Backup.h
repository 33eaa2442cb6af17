#pragma once

#include <QStringList>

#include "common/Bytes.h"

// The copies that saves of an archive keep of the file they replace, beside that file (the end
// of the links at the archive's name), named after the archive's own name (bfile.qdt.bak for a
// bfile.qdt that links to game.qdt):
//   NAME.bak   the file as it was before the run's first save; the run's later saves keep it
//   NAME.orig  the file as it was when a save first replaced it; written only when there is none,
//              never overwritten
// One object serves one run: the editor's whole run, or one run of torva-archive.
// The archive's own name in the folder of the file that a save of path replaces, to which the
// copies add .bak and .orig; empty when the links at path loop.
QString BackupBaseOf(const QString& path);

class ArchiveBackups {
public:
    // Writes the copies due before a save replaces the file at path, each as a save writes a
    // file, with the permissions of the file it copies; nothing when there is no ordinary file
    // there yet. A copy that cannot be written (or a link at its name) is a Failure that names
    // it and says that nothing was saved: the save must stop there, before anything is
    // replaced. Returns the paths written, .bak first. content, when given, is what the caller
    // has just read from the file, which is then not read again.
    QStringList keepBefore(const QString& path, const Bytes* content = nullptr);

    // Called once a save that keepBefore prepared has written the file: the run's later saves
    // keep the .bak as it is.
    void saved() { bakKept_ = true; }

private:
    bool bakKept_ = false;
};

// Keeps a file already at path that differs from replacement, the bytes about to replace it, as
// path.bak (the user may have edited it), overwriting an older .bak; whether it kept one. A copy
// that cannot be written is a Failure, before anything is replaced.
bool KeepDifferingFile(const QString& path, const Bytes& replacement);
