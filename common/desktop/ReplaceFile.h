#pragma once

#include <QString>
#include <functional>

#include "common/Bytes.h"
#include "common/desktop/FileIdentity.h"

// How a replacement of a file's content ended.
enum class Replacement {
    Done,              // the file has the new content, and the folder's flush confirmed its name
    NotConfirmed,      // the file has the new content, but the folder could not be flushed after
                       // the rename: a power loss now may still bring the old content back
    FolderKeepsNames,  // nothing written: the folder's attributes keep its names for good
    Changed,           // nothing written: the file was no longer as expected before the rename
    Failed,            // nothing written
};

// Gives the file at path the content bytes so that a hard stop at any moment leaves either the
// old content or the new one, beside at most a temporary file that the next holder of the
// folder's lock removes. The bytes go to a new temporary file in the same folder, are flushed to
// disk, and the temporary file is renamed over path; the folder is then flushed so that the
// rename itself survives a power loss. Before any byte is written, a folder that would keep the
// temporary file for good (append-only or immutable, or one where the empty temporary file
// cannot be renamed) refuses the save. unchanged, when given, is asked whether the file that
// the rename replaces (its identity; none: no file) is the one the caller means to replace;
// when it says no, the temporary file goes and the file at path is left as the other writer
// left it. Where the system can exchange two names in one step, the answer is about the very
// file replaced; elsewhere it is asked right before the rename. path is taken as it is: a link
// at path is replaced, not followed. The new file gets the permissions of the file at permissionsOf
// (empty: path itself) where that is an ordinary file, otherwise those of a new file.
Replacement ReplaceFileContent(
    const QString& path, const Bytes& bytes, const QString& permissionsOf = QString(),
    const std::function<bool(const std::optional<FileIdentity>&)>& unchanged = {});

// Whether the attributes of the folder at folderPath keep its files' names for good
// (append-only, immutable), so that no file there can be replaced.
bool FolderKeepsNames(const QString& folderPath);

// The start of the name of every temporary file that a save of the file at path writes beside
// it: a dot, the file's name and ".torva-tmp-", the file's name cut short where the whole name
// would be longer than the folder allows. Random letters and digits complete the name.
QString SaveTemporaryPrefix(const QString& path);

// Whether fileName is a temporary file's name that starts with prefix (SaveTemporaryPrefix).
bool IsSaveTemporaryName(const QString& fileName, const QString& prefix);
