/*
 * Surrounds the replacement of one archive with a lock, a guard on the file's identity and
 * backups. The constructor takes the lock, clears leftovers and sets the guard; the destructor
 * lifts the guard. A save encodes first, then writes the backups and replaces the archive last, so
 * that a failure in an earlier step leaves the archive as it was. Failures end either in a message
 * and false, or in an exception for the caller.
 */
#include "windows/ToolArchiveWrite.h"

#include <windows.h>

#include "biography/BlockLayout.h"
#include "common/BackupMessages.h"
#include "common/Failure.h"
#include "common/FileMessages.h"
#include "common/MessageIcons.h"
#include "common/MessageTitles.h"
#include "common/ProcName.h"
#include "tools/verbs/ToolMessages.h"
#include "windows/ToolConsole.h"
#include "windows/ToolFiles.h"
#include "windows/WideText.h"
#include "windows/WinFiles.h"

namespace {

// Whether a file may be at path: also where it cannot be told, so that a backup never writes over
// one it cannot see.
bool MayExist(const std::u16string& path) {
    if (GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES) return true;
    const DWORD error = GetLastError();
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

bool IsOrdinaryFile(const std::u16string& path) {
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

[[noreturn]] void RaiseNothingSaved(std::u16string_view description) {
    RaiseFileFailure(std::u16string(description) + u"\r\n" +
                     std::u16string(kNothingSavedWithoutBackup));
}

}  // namespace

WinArchiveWrite::WinArchiveWrite(WinToolConsole& console, WinToolFiles& files,
                                 const std::u16string& out, bool force, bool backup)
    : console_(console), files_(files), out_(out), backup_(backup), lock_(Wide(out)) {
    // Temporaries are removed only under the lock, since without it they may belong to a save that
    // another process is making. The empty suffix stands for the archive itself.
    if (lock_.held())
        for (const char16_t* of : {u"", u".bak", u".orig"})
            RemoveLeftoverTemporaries(Wide(out + of));
    if (lock_.heldElsewhere() && !force) {
        const auto concerned = console_.concern(out);
        console_.showMessage(kArchiveInUseMessage, kIconExclamation, kProcessErrorTitle);
        throw FailureReported();
    }
    // Without a file at this path the expected identity is empty, and a save then goes through
    // only if there is still none. This comes last in the constructor, so a throw above leaves no
    // guard that the destructor would have to lift.
    files_.guard(out, IdentityAt(Wide(out)));
}

WinArchiveWrite::~WinArchiveWrite() {
    files_.unguard();
}

void WinArchiveWrite::keepBackups() {
    gProcName = "GSub_SaveFile";
    const DWORD attributes = GetFileAttributesW(Wide(out_).c_str());
    // Tested even when no backup is wanted, and before one is written, so that a read-only archive
    // is refused without touching its backups.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        RaiseFileFailure(ReadOnlyMessage(out_));
    if (!backup_ || !IsOrdinaryFile(out_)) return;
    std::vector<std::u16string> due{out_ + u".bak"};
    // OUT.orig is written once and then left alone, while OUT.bak is replaced at each save: the
    // first save of an existing archive writes both, the second only OUT.bak.
    if (!MayExist(out_ + u".orig")) due.push_back(out_ + u".orig");
    const FileRead content = ReadWholeFile(Wide(out_));
    if (content.outcome != FileRead::Outcome::Read) RaiseNothingSaved(CannotWriteText(due.front()));
    for (const std::u16string& backup : due) {
        try {
            files_.saveFile(content.bytes, backup, true);
        } catch (const Failure& failure) {
            RaiseNothingSaved(failure.description());
        }
    }
    // Set after the loop, so the list is filled only when every backup due was written.
    written_ = std::move(due);
}

bool WinArchiveWrite::save(LoadedArchive& archive) {
    const auto concerned = console_.concern(out_);
    gProcName = "GSub_SaveBfile";
    try {
        const Bytes container = files_.encode(PutArchiveEntries(archive.headEntry, archive.blocks));
        try {
            // A failed backup is told here, without the hint about the output folder that the
            // outer handler adds. FailureReported then leads to false without a second message.
            keepBackups();
        } catch (const Failure& failure) {
            console_.showMessage(failure.description(), kIconCritical, kProcessErrorTitle);
            throw FailureReported();
        }
        files_.saveFile(container, out_, false);
        return true;
    } catch (const FailureReported&) {
    } catch (const ArchiveChangedBeforeSave&) {
        // This handler must stay ahead of the general one: the exception is a Failure of the
        // FileAccess kind and would otherwise be shown there and turned into false.
        throw;
    } catch (const BlockTooLong&) {
        throw;
    } catch (const std::exception& failure) {
        // Only a file failure gets its own text and the folder hint; anything else is reported as
        // unexpected.
        const auto* known = dynamic_cast<const Failure*>(&failure);
        if (!known || known->kind() != FailureKind::FileAccess) {
            console_.showUnexpectedError(DescribeFailure(failure));
            return false;
        }
        console_.showMessage(known->description() + std::u16string(kCheckOutputFolder),
                             kIconCritical, kProcessErrorTitle);
    }
    return false;
}
