#include "biography/desktop/ArchiveRun.h"

#include <QFileInfo>
#include <exception>
#include <optional>

#include "biography/EditorMessages.h"
#include "biography/FailureNotice.h"
#include "biography/desktop/Archive.h"
#include "biography/desktop/ArchiveFingerprint.h"
#include "biography/desktop/LeftoverSaves.h"
#include "biography/desktop/ModTorva.h"
#include "common/Failure.h"
#include "common/ProcName.h"
#include "common/desktop/ArchiveLock.h"
#include "common/desktop/Backup.h"
#include "common/desktop/FileIdentity.h"
#include "common/desktop/FileIo.h"
#include "common/desktop/FileSizeLimit.h"
#include "common/desktop/MessageBox.h"
#include "common/desktop/QtText.h"
#include "common/desktop/RunArchive.h"
#include "common/desktop/UnexpectedError.h"

namespace {

struct Run {
    std::optional<ArchiveLock> lock;
    // Whether another writer may have had the archive since it was loaded, with no save since.
    bool sharedSinceLoad = false;
    std::optional<ArchiveFingerprint> onDisk;  // as loaded or last saved
    ArchiveBackups backups;
};

Run& TheRun() {
    static Run run;
    return run;
}

QString ArchivePath() {
    return RunArchivePath();
}

// What became of the archive since it was loaded or last saved, none when it is as it was; now:
// its bytes as just read, none when it is gone or cannot be read. A file only touched holds what
// it held: nothing is lost by replacing it. One that another writer held at start-up may have
// been saved since, unseen.
std::optional<ArchiveChange> ChangeSinceLoaded(const std::optional<Bytes>& now) {
    if (!QFileInfo::exists(ArchivePath())) return ArchiveChange::Removed;
    if (!now) return ArchiveChange::Unreadable;
    const bool sameBytes = TheRun().onDisk == FingerprintOf(*now);
    if (!sameBytes || TheRun().sharedSinceLoad) return ArchiveChange::Rewritten;
    return std::nullopt;
}

bool OverwriteConfirmed(ArchiveChange change) {
    const Notice question = TheSession().overwriteQuestion(change);
    return AskNotice(question, kButtonsYesNo | kDefaultSecondButton) == kAnswerYes;
}

}  // namespace

void HoldArchiveForRun() {
    LetWritesFailPastTheFileSizeLimit();
    TheRun().lock.emplace(ArchivePath());
    TheRun().sharedSinceLoad = TheRun().lock->heldElsewhere();
    if (TheRun().lock->held()) RemoveLeftoverSaves(ArchivePath());
}

void RememberLoadedArchive(const Bytes& loaded) {
    TheRun().onDisk = FingerprintOf(loaded);
}

bool SaveArchiveOfRun() {
    // A run that found another writer holding the archive takes the lock once it is free.
    if (!TheRun().lock || !TheRun().lock->held()) TheRun().lock.emplace(ArchivePath());
    for (;;) {
        // Taken before the bytes are read, so that a rewrite while they are read counts too.
        std::optional<FileIdentity> read = IdentityOf(ArchivePath());
        std::optional<Bytes> now = ReadIfThere(ArchivePath());
        if (const std::optional<ArchiveChange> change = ChangeSinceLoaded(now)) {
            if (!OverwriteConfirmed(*change)) return false;
            // What the person has agreed to replace.
            read = IdentityOf(ArchivePath());
            now = ReadIfThere(ArchivePath());
        }
        try {
            RefuseUnreplaceable(ArchivePath());
        } catch (const std::exception& failure) {
            ShowUnexpectedError(ToQString(DescribeFailure(failure)), gProcName);
            return false;
        }
        try {
            TheRun().backups.keepBefore(ArchivePath(), now ? &*now : nullptr);
        } catch (const std::exception& failure) {
            // The backups are the editor's own: a copy that cannot be written is told as the
            // file it is, as torva-archive tells it.
            const Notice notice = NoticeOfFailure(failure);
            ShowNotice(notice);
            return false;
        }
        std::optional<Bytes> written;
        try {
            const SaveOnlyIfUnchanged guard(ArchivePath(), read);
            written = GSub_SaveBfile();
        } catch (const ChangedBeforeSave&) {
            // Another program wrote the archive while this save was under way: it is asked
            // about again, as any rewrite is.
            continue;
        }
        if (!written) return false;
        TheRun().backups.saved();
        TheRun().sharedSinceLoad = false;
        TheRun().onDisk = FingerprintOf(*written);
        return true;
    }
}

void MoveRunToArchive(const QString& path, const Bytes& loaded) {
    ResetArchiveRun();
    SetRunArchivePath(path);
    HoldArchiveForRun();
    RememberLoadedArchive(loaded);
}

void ResetArchiveRun() {
    TheRun().lock.reset();
    TheRun().sharedSinceLoad = false;
    TheRun().onDisk.reset();
    TheRun().backups = ArchiveBackups();
}
