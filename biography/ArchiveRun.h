#pragma once

// The editor's hold on bfile.qdt for its run.

// Start-up, before the archive is loaded: takes the archive's lock (ArchiveLock) for the rest of
// the run and, when it got it, removes the leftovers of saves stopped hard. An archive that
// another writer holds is opened all the same. Shows nothing and never fails.
void HoldArchiveForRun();

// 保存: keeps the run's backups of bfile.qdt (ArchiveBackups), then saves it (GSub_SaveBfile).
// A backup that cannot be written is reported as a failed save is, and nothing is saved. True
// when bfile.qdt was written; otherwise the file and every edit are as they were.
bool SaveArchiveOfRun();

// Lets the lock go and forgets everything the run remembers, as at the start of the program.
void ResetArchiveRun();
