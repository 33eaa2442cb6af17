#include "biography/desktop/ArchiveRun.h"

#include <exception>
#include <optional>

#include "biography/EditorMessages.h"
#include "biography/desktop/Archive.h"
#include "biography/desktop/ArchiveFingerprint.h"
#include "biography/desktop/LeftoverSaves.h"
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

// now: the archive's bytes as just read, none when another writer may have had it.
bool MayHaveBeenRewritten(const std::optional<Bytes>& now) {
    return !now || FingerprintOf(ArchivePath(), *now) != TheRun().onDisk;
}

bool OverwriteConfirmed() {
    return GFnc_ShowMessage(ToQString(OverwriteQuestionText(ArchiveChange::Rewritten)),
                            kButtonsYesNo | kIconExclamation | kDefaultSecondButton,
                            ToQString(kOverwriteQuestionTitle)) == kAnswerYes;
}

}  // namespace

void HoldArchiveForRun() {
    LetWritesFailPastTheFileSizeLimit();
    TheRun().lock.emplace(ArchivePath());
    TheRun().sharedSinceLoad = TheRun().lock->heldElsewhere();
    if (TheRun().lock->held()) RemoveLeftoverSaves(ArchivePath());
}

void RememberLoadedArchive(const Bytes& loaded) {
    TheRun().onDisk = FingerprintOf(ArchivePath(), loaded);
}

bool SaveArchiveOfRun() {
    for (;;) {
        // Taken before the bytes are read, so that a rewrite while they are read counts too.
        std::optional<FileIdentity> read = IdentityOf(ArchivePath());
        std::optional<Bytes> now =
            TheRun().sharedSinceLoad ? std::nullopt : ReadIfThere(ArchivePath());
        if (MayHaveBeenRewritten(now)) {
            if (!OverwriteConfirmed()) return false;
            // What the person has agreed to replace.
            read = IdentityOf(ArchivePath());
            now = ReadIfThere(ArchivePath());
        }
        try {
            RefuseUnreplaceable(ArchivePath());
            TheRun().backups.keepBefore(ArchivePath(), now ? &*now : nullptr);
        } catch (const std::exception& failure) {
            ShowUnexpectedError(ToQString(DescribeFailure(failure)), gProcName);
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
        TheRun().onDisk = FingerprintOf(ArchivePath(), *written);
        return true;
    }
}

void ResetArchiveRun() {
    TheRun().lock.reset();
    TheRun().sharedSinceLoad = false;
    TheRun().onDisk.reset();
    TheRun().backups = ArchiveBackups();
}
