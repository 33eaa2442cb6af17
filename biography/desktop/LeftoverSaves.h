#pragma once

#include <QString>

// A save stopped hard before its rename leaves its temporary file, whole or in part, beside the
// file it was to replace: the archive, or one of its backups. This removes, from the folder of
// the file that a save of the archive at archivePath replaces, every ordinary file whose name has
// the exact form of a temporary file of the archive there, of its .bak or of its .orig; nothing
// else is touched. Only the holder of the archive's lock may call it, since no other writer of
// the archive can then be under way. It never fails and shows nothing.
void RemoveLeftoverSaves(const QString& archivePath);
