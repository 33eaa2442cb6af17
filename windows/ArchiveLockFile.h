#pragma once

#include <string>

// The lock that every writer of an archive holds while it may write it: the editor for its
// whole run. It is a byte range locked with LockFileEx in the lock file NAME.lock beside the
// archive, which a save does not replace; Windows lets it go when its holder ends, however it
// ends. The lock file itself stays, hidden.
class ArchiveLockFile {
public:
    // Tries once, without waiting, to take the lock of the archive at archivePath.
    explicit ArchiveLockFile(const std::wstring& archivePath);
    ~ArchiveLockFile();
    ArchiveLockFile(const ArchiveLockFile&) = delete;
    ArchiveLockFile& operator=(const ArchiveLockFile&) = delete;

    bool held() const { return held_; }
    // Whether another writer holds it. False also where the lock file cannot be opened at all
    // (a missing or read-only folder): nothing can be known there.
    bool heldElsewhere() const { return heldElsewhere_; }

    static std::wstring LockPathOf(const std::wstring& archivePath) {
        return archivePath + L".lock";
    }

private:
    void* file_;
    bool held_ = false;
    bool heldElsewhere_ = false;
};
