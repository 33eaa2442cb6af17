#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "biography/ArchiveBytes.h"
#include "codec/EntryList.h"
#include "common/Failure.h"

// Loading and saving on explicit paths, for the command-line tool: the steps and the messages of
// the editor's load and save, each message naming the path, except that what the user can mend
// is told plainly: a file that does not decode or has no block is an input error that asks for
// an archive, a block that does not parse adds its refusal (ReadBlockEntry) to the input error,
// a file that cannot be written is a processing error that asks to check its folder, and a
// block too long is raised (BlockTooLong) for the verb to tell. A load that fails ends the
// program; a save that fails gives false (or raises BlockTooLong) and leaves the file as it was; a
// save sets every block's offset pairs to the ones written. Like every load and save, they need
// gCodec created.
LoadedArchive LoadArchiveFrom(const QString& path);
// The container's entries of the file at path, as they are, with the load's messages.
EntryList LoadEntriesFrom(const QString& path);
// beforeReplacing, when given, runs once the new archive is built and encoded, right before the
// file is replaced: a failure it raises stops the save there (FailureReported: false).
bool SaveArchiveTo(LoadedArchive& archive, const QString& path,
                   const std::function<void()>& beforeReplacing = {});

// Loads bfile.qdt from the program directory into gHeadEntry and gRetBlocks, then calls
// addLstName (the window's list filling), and gives the file's bytes as read (the session's
// originalBytes()). Catch mode: a failure shows the unexpected-error report with gProcName and
// ends the program at once; a failure while the blocks are parsed shows "入力ファイルが不正です。"
// (16, "入力エラー") and ends it. The state is filled completely or not at all.
const Bytes& Sub_ReadBfile(const std::function<void()>& addLstName);

// Fills gHeadEntry and gRetBlocks from the entries; when a block does not parse, both are left
// empty.
void Sub_ReadData(const EntryList& entries);

// Rebuilds every block, encodes the archive and replaces bfile.qdt. A failure shows the
// unexpected-error report, leaves the file and every edit in memory as they were, and gives
// none; the container written when the file was written. A ChangedBeforeSave (a save that
// SaveOnlyIfUnchanged guards) is raised on, as it is by SaveArchiveTo, with nothing written.
std::optional<Bytes> GSub_SaveBfile();

// One entry per block behind a fresh index, entry 0 from gHeadEntry, one 0x00 after the last
// block; updates every offset pair. An offset above 65535 is an overflow Failure.
EntryList Fnc_PutData();
