#pragma once

#include <QString>

#include "common/Bytes.h"

// Gives the file at path the content bytes so that a hard stop at any moment leaves either the
// old content or the new one, beside at most a temporary file that the next start removes. The
// bytes go to a new temporary file in the same folder, are flushed to disk, and the temporary
// file is renamed over path; the folder is then flushed so that the rename itself survives a
// power loss. Before any byte is written, a folder that would keep the temporary file for good
// (append-only or immutable, or one where the empty temporary file cannot be renamed) refuses
// the save. path is taken as it is: a link at path is replaced, not followed. The new file gets
// the permissions of the file at permissionsOf (empty: path itself) where that is an ordinary
// file, otherwise those of a new file. False on any failure; the old file is then as it was,
// unless only the final flush of the folder failed.
bool ReplaceFileContent(const QString& path, const Bytes& bytes,
                        const QString& permissionsOf = QString());

// The start of the name of every temporary file that a save of the file at path writes beside
// it: a dot, the file's name and ".torva-tmp-", the file's name cut short where the whole name
// would be longer than the folder allows. Random letters and digits complete the name.
QString SaveTemporaryPrefix(const QString& path);

// Whether fileName is a temporary file's name that starts with prefix (SaveTemporaryPrefix).
bool IsSaveTemporaryName(const QString& fileName, const QString& prefix);
