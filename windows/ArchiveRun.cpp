#include "windows/ArchiveRun.h"

#include <windows.h>

#include "biography/EditorMessages.h"
#include "biography/editor/EditorSession.h"
#include "windows/WideText.h"
#include "windows/WinFiles.h"

namespace {

bool Exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

ArchiveRun::ArchiveRun(std::wstring path) : path_(std::move(path)), lock_(path_) {
    if (lock_.held()) RemoveLeftoverTemporaries(path_);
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
        backups = session.backupsDue(Exists(path_ + L".orig"));
        for (const std::u16string& backup : backups) {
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
