#pragma once

#include <QIODevice>
#include <functional>

// Fault injection for the steps of a save. Each hook, when set, takes the place of one system
// call; an empty function restores the call itself.

// Writes the bytes into the temporary file; returns the number of bytes written, or -1, as
// QIODevice::write does.
using SaveWriter = std::function<qint64(QIODevice& file, const char* data, qint64 size)>;
// Renames the temporary file over the target, both names in the folder; 0, or -1 with errno
// set, as renameat does.
using SaveRename = std::function<int(int folder, const char* from, const char* to)>;
// Flushes the folder after the rename; 0, or -1 with errno set, as fsync does.
using FolderFlush = std::function<int(int folder)>;

void SetSaveWriterForTesting(SaveWriter writer);
void SetSaveRenameForTesting(SaveRename rename);
void SetFolderFlushForTesting(FolderFlush flush);
