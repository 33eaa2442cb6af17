#pragma once

#include <string>
#include <vector>

#include "tools/verbs/ToolHost.h"
#include "windows/ArchiveLockFile.h"

class WinToolConsole;
class WinToolFiles;

// What a verb of torva-archive.exe that replaces an archive does around its save of OUT: the lock
// that the editor takes too (ArchiveLockFile), the leftovers of saves stopped hard, the
// fingerprint of OUT as it was when the run started, the backups OUT.bak and OUT.orig.
class WinArchiveWrite : public ArchiveWriter {
public:
    // Takes the lock on OUT and, when it got it, removes the leftovers of saves of OUT and of its
    // backups. While an editor or another torva-archive holds it, tells so (48, "処理エラー")
    // and raises FailureReported, unless force. Until the object ends, a save of OUT replaces it
    // only if it is still the file it was here.
    WinArchiveWrite(WinToolConsole& console, WinToolFiles& files, const std::u16string& out,
                    bool force, bool backup);
    ~WinArchiveWrite() override;
    WinArchiveWrite(const WinArchiveWrite&) = delete;
    WinArchiveWrite& operator=(const WinArchiveWrite&) = delete;

    void keepBackups() override;
    bool save(LoadedArchive& archive) override;
    std::vector<std::u16string> backupsWritten() const override { return written_; }

private:
    WinToolConsole& console_;
    WinToolFiles& files_;
    std::u16string out_;
    bool backup_;
    ArchiveLockFile lock_;
    std::vector<std::u16string> written_;
};
