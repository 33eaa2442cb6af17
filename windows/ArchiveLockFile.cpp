/*
 * Locks one byte of the lock file in the constructor and releases it by closing the handle in the
 * destructor.
 */
#include "windows/ArchiveLockFile.h"

#include <windows.h>

ArchiveLockFile::ArchiveLockFile(const std::wstring& archivePath)
    : file_(CreateFileW(LockPathOf(archivePath).c_str(), GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr)) {
    if (file_ == INVALID_HANDLE_VALUE) return;
    OVERLAPPED start{};
    held_ = LockFileEx(file_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start);
    // The error is read straight after LockFileEx, before another call can change it.
    heldElsewhere_ = !held_ && GetLastError() == ERROR_LOCK_VIOLATION;
}

ArchiveLockFile::~ArchiveLockFile() {
    if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
}
