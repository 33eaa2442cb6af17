#pragma once

#include <QString>

// The archive of the editor's run: bfile.qdt in the program directory, or the file named on the
// command line. Its folder holds what the run writes beside it: the lock, the backups, the
// temporaries of a save, the .qdx files and the tables.
QString RunArchivePath();
QString RunArchiveFolder();
// name inside the archive's folder.
QString PathInArchiveFolder(const QString& name);
// Whether the run edits the default archive (no file was named, or the one named is it).
bool RunArchiveIsDefault();

// The file named on the command line, relative to the working directory; empty for the default.
void SetRunArchivePath(const QString& path);
