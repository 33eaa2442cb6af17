#pragma once

#include <QString>

#include "common/Bytes.h"

// The editor's hold on bfile.qdt for its run.

// Start-up, before the archive is loaded: lets a write past the file size limit fail instead of
// ending the editor (LetWritesFailPastTheFileSizeLimit), takes the archive's lock (ArchiveLock)
// for the rest of the run and, when it got it, removes the leftovers of saves stopped hard
// (RemoveLeftoverSaves). An archive that another writer holds is opened all the same. Shows
// nothing and never fails.
void HoldArchiveForRun();

// Start-up, once the archive is loaded: remembers bfile.qdt as it is on disk, loaded holding
// the bytes that the load read (Sub_ReadBfile).
void RememberLoadedArchive(const Bytes& loaded);

// 保存. Takes the archive's lock first when another writer held it at start-up and it is free
// now. When bfile.qdt is no longer the file loaded or last saved (its bytes rewritten, gone or
// unreadable; a file only touched is as it was), or when another writer held it at start-up and
// this run has not saved yet, asks first, in the session's words for what became of it (Yes/No,
// 48, "保存の確認"); No, the default, writes nothing. Then keeps the run's backups
// (ArchiveBackups) and saves (GSub_SaveBfile); a backup that cannot be written is a processing
// error naming it (16, "処理エラー"), and nothing is saved. True when bfile.qdt was written;
// otherwise the file and every edit are as they were.
bool SaveArchiveOfRun();

// Another archive, opened from loaded (the bytes read from path), becomes the run's: the lock of
// the one before goes, and path's is held and remembered as at start-up.
void MoveRunToArchive(const QString& path, const Bytes& loaded);

// Lets the lock go and forgets everything the run remembers, as at the start of the program.
void ResetArchiveRun();
