#include "windows/ArchiveRun.h"

#include <windows.h>

#include "biography/EditorMessages.h"
#include "biography/editor/EditorSession.h"
#include "common/MessageIcons.h"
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

std::optional<std::u16string> ArchiveRun::keepBackups(const Bytes& current) {
    std::vector<std::wstring> due;
    if (!saved_) due.push_back(path_ + L".bak");
    if (!Exists(path_ + L".orig")) due.push_back(path_ + L".orig");
    for (const std::wstring& backup : due) {
        if (!ReplaceFileContent(backup, current)) {
            return u"ファイル「" + Utf16(backup) +
                   u"」に書き込めませんでした。\r\nバックアップを残せないため、保存を取りやめました"
                   u"。";
        }
    }
    return std::nullopt;
}

bool ArchiveRun::save(EditorSession& session, const std::function<bool(const Notice&)>& ask,
                      const std::function<void(const Notice&)>& show) {
    FileOut out = session.save();
    if (out.bytes.empty()) {
        show(out.notice);
        return false;
    }
    const FileRead current = ReadWholeFile(path_);
    const bool unchanged =
        current.outcome == FileRead::Outcome::Read && known_ && current.bytes == *known_;
    if ((!unchanged || (lock_.heldElsewhere() && !saved_)) && !ask(session.overwriteQuestion()))
        return false;
    if (current.outcome == FileRead::Outcome::Read) {
        if (const std::optional<std::u16string> failure = keepBackups(current.bytes)) {
            show({std::u16string(kProcessErrorTitle), *failure, kIconCritical});
            return false;
        }
    }
    if (!ReplaceFileContent(path_, out.bytes)) {
        show(session.writeFailed(Utf16(NameOf(path_))));
        return false;
    }
    saved_ = true;
    known_ = std::move(out.bytes);
    show(session.markSaved());
    return true;
}
