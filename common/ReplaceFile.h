#pragma once

#include <QString>

#include "common/Bytes.h"

// Gives the file at path the content bytes so that a hard stop at any moment leaves either the
// old content or the new one: the bytes go to a temporary file in the same folder, are flushed
// to disk, and the temporary file is renamed over path; the folder is then flushed so that the
// rename itself survives a power loss. path is taken as it is: a link at path is replaced, not
// followed. An existing file keeps its permissions. False on any failure; the old file is then
// as it was, unless only the final flush of the folder failed.
bool ReplaceFileContent(const QString& path, const Bytes& bytes);

// Whether fileName is the name of a temporary file that a save of a file named target writes
// beside it: target, ".torva-" and six letters or digits.
bool IsSaveTemporaryName(const QString& fileName, const QString& target);
