#pragma once

#include <QString>

#include "common/Bytes.h"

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
// own message.
void GSub_SaveFile(const Bytes& bytes, const QString& name, bool inProgramDirectory,
                   LinkAtName link = LinkAtName::Follow);

// Writes bytes, a copy of the file at original, to path as GSub_SaveFile writes with
// LinkAtName::Refuse; the copy gets the permissions of the original.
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
