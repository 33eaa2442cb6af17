/*
 * Does the verbs' file and codec work: reading and decoding archives, encoding them, and replacing
 * files on disk. Loading an archive ends the process after a message when it fails, whereas saving
 * and encoding raise exceptions so that the caller can still react. Each step records a name in
 * gProcName or passes one on, and the error report shows it. An archive writer sets a guard here,
 * and saveFile compares it with the file on disk before replacing that path.
 */
#include "windows/ToolFiles.h"

#include <windows.h>

#include "biography/FailureNotice.h"
#include "codec/Ls11Decoder.h"
#include "codec/Ls11Encoder.h"
#include "codec/Ls11Failure.h"
#include "common/FileMessages.h"
#include "common/MessageIcons.h"
#include "common/MessageTitles.h"
#include "common/ProcName.h"
#include "windows/ToolArchiveWrite.h"
#include "windows/ToolConsole.h"
#include "windows/WideText.h"
#include "windows/WinFiles.h"

namespace {

// The file at path opened for nothing but its attributes and identity, folders too.
HANDLE OpenToLook(const std::wstring& path) {
    // Asking for no access and sharing everything lets the look succeed while another program has
    // the file open. The backup flag is what allows a folder to be opened.
    return CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// Whether a and b name the same place, as Windows compares names: in full, case aside.
bool SamePathName(const std::u16string& a, const std::u16string& b) {
    // The first call returns the size with the closing null, the second the length without it, so
    // the resize cuts the null off: C:\x\a.txt gives 11, then 10.
    const auto full = [](const std::u16string& path) {
        const std::wstring name = Wide(path);
        std::wstring result(GetFullPathNameW(name.c_str(), 0, nullptr, nullptr), L'\0');
        result.resize(GetFullPathNameW(name.c_str(), static_cast<DWORD>(result.size()),
                                       result.data(), nullptr));
        return result;
    };
    const std::wstring first = full(a);
    const std::wstring second = full(b);
    // Names are compared rather than identities, so the answer does not depend on either file
    // existing.
    return CompareStringOrdinal(first.data(), static_cast<int>(first.size()), second.data(),
                                static_cast<int>(second.size()), TRUE) == CSTR_EQUAL;
}

// The memory that the process may still be given: what the system can still commit.
std::uint64_t CommittableMemory() {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    // If the system does not answer, the largest value stands for no limit.
    return GlobalMemoryStatusEx(&status) ? status.ullAvailPageFile : UINT64_MAX;
}

}  // namespace

// Empty when the file is absent, and also when it cannot be opened or queried.
std::optional<WinFileIdentity> IdentityAt(const std::wstring& path) {
    const HANDLE file = OpenToLook(path);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = GetFileInformationByHandle(file, &information);
    CloseHandle(file);
    if (!known) return std::nullopt;
    const auto wide = [](DWORD high, DWORD low) {
        // The high half is widened before the shift, as a DWORD has only 32 bits: high 1 and low 5
        // give 4294967301.
        return (static_cast<std::uint64_t>(high) << 32) | low;
    };
    // Volume and index tell which file it is; size and write time reveal that the same file was
    // written again.
    return WinFileIdentity{information.dwVolumeSerialNumber,
                           wide(information.nFileIndexHigh, information.nFileIndexLow),
                           wide(information.nFileSizeHigh, information.nFileSizeLow),
                           wide(information.ftLastWriteTime.dwHighDateTime,
                                information.ftLastWriteTime.dwLowDateTime)};
}

ArchiveChangedBeforeSave::ArchiveChangedBeforeSave(std::u16string_view path)
    : Failure(FailureKind::FileAccess, ChangedBeforeSaveMessage(path)) {}

// Returns only on success. With raiseUndecodable a codec failure goes to the caller, except lack
// of memory; that one and other exceptions are reported here and end the process. Without it,
// codec failures are reported here too.
EntryList WinToolFiles::decodeRaisingOn(const Bytes& container, bool raiseUndecodable) {
    // The step named when an exception comes without one of its own; a codec failure brings its
    // step along.
    const char* step = ls11::StepName(ls11::Step::InitEncWeyl);
    try {
        EntryList entries = ls11::Decode(container, {.memoryLimit = CommittableMemory()});
        gProcName = "GFnc_GetDword";
        return entries;
    } catch (const ls11::Failure& failure) {
        if (raiseUndecodable && failure.fault() != ls11::Fault::OutOfMemory) throw;
        step = ls11::StepName(failure.step());
        console_.showUnexpectedErrorNamed(DescribeCodecFailure(failure), step);
    } catch (const std::exception& failure) {
        console_.showUnexpectedErrorNamed(DescribeFailure(failure), step);
    }
    console_.endAtOnce();
}

void WinToolFiles::endUnopened(const std::exception& failure) {
    const auto* known = dynamic_cast<const Failure*>(&failure);
    // Failures of a kind other than file access are reported as unexpected. For the rest a notice
    // is chosen, which may have nothing to show; the process ends in either case.
    if (known && known->kind() != FailureKind::FileAccess)
        console_.showUnexpectedError(DescribeFailure(failure));
    else if (const Notice notice = NoticeOfUnopenedArchive(failure); notice.shows())
        console_.showMessage(notice.text, notice.icon, notice.title);
    console_.endAtOnce();
}

LoadedArchive WinToolFiles::loadArchive(const std::u16string& path) {
    const auto concerned = console_.concern(path);
    gProcName = "Sub_ReadBfile";
    try {
        EntryList entries = decodeRaisingOn(readFile(path), true);
        // The first entry is the archive's head, so one entry alone holds no block. The exception
        // is caught below and told like the other failures.
        if (entries.size() < 2) throw NoBlockInArchive();
        gProcName = "Sub_ReadData";
        return ReadArchiveEntries(std::move(entries));
    } catch (const std::exception& failure) {
        endUnopened(failure);
    }
}

// Works as loadArchive does but returns the entries as decoded, so a container with fewer than two
// is accepted.
EntryList WinToolFiles::loadEntries(const std::u16string& path) {
    const auto concerned = console_.concern(path);
    gProcName = "Sub_ReadBfile";
    try {
        return decodeRaisingOn(readFile(path), true);
    } catch (const std::exception& failure) {
        endUnopened(failure);
    }
}

// A missing file is told here and ends the process, while an unreadable or empty one raises a file
// failure for the caller to handle.
Bytes WinToolFiles::readFile(const std::u16string& path) {
    gProcName = "GFnc_ReadFile";
    FileRead read = ReadWholeFile(Wide(path));
    if (read.outcome == FileRead::Outcome::Missing) {
        console_.showMessage(kNoSuchFileMessage, kIconExclamation, kInputErrorTitle);
        console_.endAtOnce();
    }
    if (read.outcome == FileRead::Outcome::Unreadable) RaiseFileFailure(CannotOpenMessage(path));
    if (read.bytes.empty()) RaiseFileFailure(EmptyFileMessage(path));
    // The move is needed because a member of a local object is returned, which would otherwise be
    // copied.
    return std::move(read.bytes);
}

void WinToolFiles::saveFile(const Bytes& bytes, const std::u16string& path, bool refuseLink) {
    gProcName = "GSub_SaveFile";
    const std::wstring name = Wide(path);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    // These tests come before the replacement so that a folder or a read-only file gets its own
    // message instead of the general one.
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        // A link at the name is replaced by the file, never written through.
        if (refuseLink && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
            RaiseFileFailure(CannotWriteText(path));
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) RaiseFileFailure(FolderInTheWayMessage(path));
        if (attributes & FILE_ATTRIBUTE_READONLY) RaiseFileFailure(ReadOnlyMessage(path));
    }
    // Tells afterwards why the replacement did not happen: true when the guard refused it, false
    // for any other failure.
    bool changed = false;
    std::function<bool()> unchanged;
    // The check is passed along only for the guarded path; for other files, such as the backups,
    // it stays empty.
    if (guarded_ && SamePathName(guarded_->path, path))
        unchanged = [this, &changed] {
            // Two empty identities are equal, so a file absent then and now passes; one that
            // appeared, vanished or was rewritten since does not.
            changed = IdentityAt(Wide(guarded_->path)) != guarded_->expected;
            return !changed;
        };
    if (ReplaceFileContent(name, bytes, unchanged)) return;
    if (changed) throw ArchiveChangedBeforeSave(path);
    RaiseFileFailure(CannotWriteText(path));
}

bool WinToolFiles::isFolder(const std::u16string& path) {
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Two names of one file, such as hard links, count as the same. If either cannot be looked at, the
// answer is false.
bool WinToolFiles::isSameFile(const std::u16string& a, const std::u16string& b) {
    const std::optional<WinFileIdentity> first = IdentityAt(Wide(a));
    const std::optional<WinFileIdentity> second = IdentityAt(Wide(b));
    return first && second && first->volume == second->volume && first->index == second->index;
}

// True only when the old content was saved as a .bak, which happens when a file is there and
// differs from the replacement. The replacement itself is left to the caller.
bool WinToolFiles::keepDifferingFile(const std::u16string& path, const Bytes& replacement) {
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    const Bytes old = readFile(path);
    if (old == replacement) return false;
    saveFile(old, path + u".bak", true);
    return true;
}

std::unique_ptr<ArchiveWriter> WinToolFiles::writeArchive(const std::u16string& out, bool force,
                                                          bool backup) {
    return std::make_unique<WinArchiveWrite>(console_, *this, out, force, backup);
}

// Failures are shown here with the codec's step, and FailureReported then tells callers that no
// further message is needed. Unlike decoding, this leaves the process running.
Bytes WinToolFiles::encode(const EntryList& entries) {
    const char* step = ls11::StepName(ls11::Step::InitEncWeyl);
    try {
        return ls11::Encode(entries);
    } catch (const ls11::Failure& failure) {
        step = ls11::StepName(failure.step());
        console_.showUnexpectedErrorNamed(DescribeCodecFailure(failure), step);
    } catch (const std::exception& failure) {
        console_.showUnexpectedErrorNamed(DescribeFailure(failure), step);
    }
    throw FailureReported();
}

EntryList WinToolFiles::decode(const Bytes& container) {
    return decodeRaisingOn(container, false);
}

// One guard is held at a time; a new one takes the place of the former.
void WinToolFiles::guard(const std::u16string& path, std::optional<WinFileIdentity> expected) {
    guarded_ = Guard{path, expected};
}
