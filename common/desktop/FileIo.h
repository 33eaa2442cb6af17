#pragma once

#include <QString>
#include <functional>

#include "common/Bytes.h"
#include "common/Failure.h"
#include "common/desktop/FileIdentity.h"

// Reads a whole file. With inProgramDirectory the name is taken in the program directory,
// otherwise it is the path itself. No ordinary file there: "指定されたファイルは存在しません。"
// (icon 48, "入力エラー") and the program ends at once. An empty or unreadable file is a
// Failure to the caller.
Bytes GFnc_ReadFile(const QString& name, bool inProgramDirectory);

// "ファイル「PATH」に書き込めませんでした。", the message of a file that could not be written.
QString CannotWriteMessage(const QString& path);

// Whether a save may write through a link that stands at the file's name.
enum class LinkAtName {
    Follow,  // the link's target is replaced and the link stays
    Refuse,  // the save fails and writes nothing
};

// Replaces a file with bytes, safely: the bytes go to a temporary file in the same folder,
// which is flushed to disk, renamed over the old file only once complete, and the folder is
// flushed after the rename. Any failure before the rename leaves the old file whole and no
// temporary file behind; every failure is a Failure to the caller. A read-only file, a folder
// or anything else that is not an ordinary file at the name refuses the save, each with its
// own message; so does a folder whose attributes keep its names, naming the folder. When only
// the folder's flush after the rename fails, the file is new and the save is done: that is
// told (NotConfirmedMessage, 48, "書き込みの確認") and the save returns as any other.
void GSub_SaveFile(const Bytes& bytes, const QString& name, bool inProgramDirectory,
                   LinkAtName link = LinkAtName::Follow);

// 「ファイル「PATH」に書き込みましたが、…」: a save whose new file is in place, but whose
// rename the system could not confirm on disk.
QString NotConfirmedMessage(const QString& path);

// Fails as a save of path would fail, before anything is written anywhere, when the file there
// is read-only or the attributes of its folder keep its names. For checking an archive before
// its backups are written.
void RefuseUnreplaceable(const QString& path);

// Raised by a save that SaveOnlyIfUnchanged guards when the file was found changed right
// before the rename; nothing was written.
class ChangedBeforeSave : public Failure {
public:
    explicit ChangedBeforeSave(const QString& path);
};

// While it lives, every save that replaces the file at path (links followed, as a save follows
// them) replaces it only if it is still the file of the identity given (none: no file there),
// checked as part of the rename itself where the system can, right before it elsewhere; when it
// is not, the save writes nothing and raises ChangedBeforeSave. Another writer's change that
// lands while the save is under way is then never replaced unseen.
class SaveOnlyIfUnchanged {
public:
    SaveOnlyIfUnchanged(const QString& path, std::optional<FileIdentity> expected);
    ~SaveOnlyIfUnchanged();
    SaveOnlyIfUnchanged(const SaveOnlyIfUnchanged&) = delete;
    SaveOnlyIfUnchanged& operator=(const SaveOnlyIfUnchanged&) = delete;

private:
    QString previousPath_;
    std::optional<std::optional<FileIdentity>> previousExpected_;
};

// Writes bytes, a copy of the file at original, to path as GSub_SaveFile writes with
// LinkAtName::Refuse; the copy gets the permissions of the original. A copy that the system
// could not confirm on disk counts as written without a word: the save of the original, in the
// same folder, follows and tells it.
void SaveCopyOf(const QString& original, const Bytes& bytes, const QString& path);

// Fails as a save with LinkAtName::Refuse fails when a link, even a dangling one, stands at path;
// does nothing otherwise. For checking every name of a run of saves before the first is written.
void RefuseLinkAt(const QString& path);

// Whether a and b name the same existing file (same device and inode), through links, "./" and
// hard links alike.
bool IsSameFile(const QString& a, const QString& b);

// The file that a save of path replaces: path itself, or the end of the chain of links that
// starts there; empty for a chain that loops.
QString SaveTargetOf(const QString& path);
