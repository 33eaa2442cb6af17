#pragma once

#include <QString>

// The advisory lock that every writer of an archive holds while it may write it: the editor for
// its whole run, torva-archive while it reads and writes. It is taken on the archive's folder,
// which a save does not replace, so two archives in one folder share it. The kernel drops it
// when its holder ends, however it ends, and it leaves no file behind.
class ArchiveLock {
public:
    // Tries once, without waiting, to take the lock for the file at archivePath; links at the
    // name are followed as a save follows them.
    explicit ArchiveLock(const QString& archivePath);
    ~ArchiveLock();
    ArchiveLock(const ArchiveLock&) = delete;
    ArchiveLock& operator=(const ArchiveLock&) = delete;

    bool held() const { return folder_ >= 0; }
    // Whether another writer holds it. False also where the folder cannot be locked at all (a
    // missing folder, a file system without such locks): nothing can be known there.
    bool heldElsewhere() const { return heldElsewhere_; }

private:
    int folder_ = -1;
    bool heldElsewhere_ = false;
};
