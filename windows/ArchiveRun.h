#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/Bytes.h"
#include "windows/ArchiveLockFile.h"

class EditorSession;
struct Notice;

// The Windows editor's hold on its archive for its run: the lock, the archive as it was loaded
// or last saved, and the backups.
class ArchiveRun {
public:
    // Takes the lock for the run and, when it got it, removes the leftovers of saves stopped
    // hard, of the archive and of its backups. An archive that another writer holds is opened all
    // the same.
    explicit ArchiveRun(std::wstring path);

    const std::wstring& path() const { return path_; }

    // The archive as the run loaded it.
    void remember(Bytes loaded) { known_ = std::move(loaded); }

    // 保存 of the session's archive. When the file is no longer the one loaded or last saved
    // (rewritten, gone or unreadable), or when another writer held the lock at start-up and the
    // run has not saved yet, asks first (the session's question; ask gives true for Yes). Then
    // keeps the backups that the session names beside the file, and replaces the file. Every
    // outcome is told through show; false when the file was not written, with the file, the backups
    // and every edit as they were.
    bool save(EditorSession& session, const std::function<bool(const Notice&)>& ask,
              const std::function<void(const Notice&)>& show);

private:
    std::wstring path_;
    ArchiveLockFile lock_;
    std::optional<Bytes> known_;
    bool saved_ = false;
};
