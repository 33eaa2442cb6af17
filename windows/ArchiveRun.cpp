/*
 * Guards one archive during an editor run and writes the session's bytes back to it. A save gets
 * the bytes, reads the file, asks if it differs from what the run last knew, writes the backups,
 * replaces the archive and then records the new state. A step that fails or is declined returns
 * before the later ones, so known_ and saved_ change after a successful replacement alone.
 */
#include "windows/ArchiveRun.h"

#include <windows.h>

#include "biography/EditorMessages.h"
#include "biography/editor/EditorSession.h"
#include "windows/WideText.h"
#include "windows/WinFiles.h"

namespace {

// Whether a file may be at path: also where it cannot be told, so that a backup never writes over
// one it cannot see.
bool MayExist(const std::wstring& path) {
    if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
    const DWORD error = GetLastError();
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

}  // namespace

// path_ is declared before lock_, so it is already filled when lock_ is built from it.
ArchiveRun::ArchiveRun(std::wstring path) : path_(std::move(path)), lock_(path_) {
    // Without the lock, a temporary file may belong to a save that another writer has under way.
    if (!lock_.held()) return;
    for (const wchar_t* of : {L"", L".bak", L".orig"}) RemoveLeftoverTemporaries(path_ + of);
}

bool ArchiveRun::save(EditorSession& session, const std::function<bool(const Notice&)>& ask,
                      const std::function<void(const Notice&)>& show) {
    FileOut out = session.save();
    if (out.bytes.empty()) {
        show(out.notice);
        return false;
    }
    const FileRead current = ReadWholeFile(path_);
    std::optional<ArchiveChange> change;
    if (current.outcome == FileRead::Outcome::Missing) change = ArchiveChange::Removed;
    if (current.outcome == FileRead::Outcome::Unreadable) change = ArchiveChange::Unreadable;
    if (current.outcome == FileRead::Outcome::Read && (!known_ || current.bytes != *known_))
        change = ArchiveChange::Rewritten;
    if (!change && lock_.heldElsewhere() && !saved_) change = ArchiveChange::Rewritten;
    if (change && !ask(session.overwriteQuestion(*change))) return false;

    const std::wstring folder = FolderOf(path_) + L"\\";
    std::vector<std::u16string> backups;
    if (current.outcome == FileRead::Outcome::Read) {
        backups = session.backupsDue(MayExist(path_ + L".orig"));
        for (const std::u16string& backup : backups) {
            // The copy is made from the bytes compared above, not from a second read.
            if (!ReplaceFileContent(folder + Wide(backup), current.bytes)) {
                show(session.backupRefused(backup));
                return false;
            }
        }
        session.backupsKept();
    }
    if (!ReplaceFileContent(path_, out.bytes)) {
        show(session.writeFailed(Utf16(NameOf(path_))));
        return false;
    }
    saved_ = true;
    known_ = std::move(out.bytes);
    session.markSaved();
    show(session.savedInPlace(backups, BackupPlace::BesideArchive));
    return true;
}
