#pragma once

#include <functional>
#include <string>

#include "common/Bytes.h"

// Files by their wide names (a modder's folder may be 「ゲーム\改造」).

// The folder of the running program, without a trailing backslash.
std::wstring ProgramDirectory();

// The folder part and the name part of a path, split at its last backslash or slash.
std::wstring FolderOf(const std::wstring& path);
std::wstring NameOf(const std::wstring& path);

// A whole file: Missing when no ordinary file is there (nothing, or a folder), Unreadable when
// it cannot be opened or read.
struct FileRead {
    enum class Outcome { Read, Missing, Unreadable };
    Outcome outcome;
    Bytes bytes;
};
FileRead ReadWholeFile(const std::wstring& path);

// The start of the name of every temporary file that a save of path writes beside it: a dot,
// the file's name and ".torva-tmp-"; twelve random letters and digits complete it.
std::wstring SaveTemporaryPrefix(const std::wstring& path);

// Gives the file at path the content bytes so that a hard stop at any moment leaves either the
// old content or the new one, beside at most a temporary file: the bytes go to a new temporary
// file in the same folder, are flushed to disk and the temporary file is moved over path, the
// move itself written through. A read-only file at path refuses the save. False on any failure,
// with the old file as it was and no temporary file left behind. mayReplace, when given, is
// asked once the temporary file is complete, right before the move: false stops the save there,
// as a failure.
bool ReplaceFileContent(const std::wstring& path, const Bytes& bytes,
                        const std::function<bool()>& mayReplace = {});

// Removes the temporary files of saves of path that a writer stopped hard left beside it: only
// names that are the prefix and twelve letters and digits, never another file. For the holder of
// the archive's lock.
void RemoveLeftoverTemporaries(const std::wstring& path);
