/*
 * Guards the editor's saves against overwriting what another writer put in bfile.qdt. One static
 * Run holds the lock, the file's last known fingerprint and the backups. HoldArchiveForRun comes
 * before the load and RememberLoadedArchive after it; SaveArchiveOfRun then compares the file with
 * that fingerprint.
 */
#include "biography/ArchiveRun.h"

#include <exception>
#include <optional>

#include "biography/Archive.h"
#include "biography/ArchiveFingerprint.h"
#include "biography/EditorMessages.h"
#include "biography/LeftoverSaves.h"
#include "common/ArchiveLock.h"
#include "common/Backup.h"
#include "common/Failure.h"
#include "common/MessageBox.h"
#include "common/ProcName.h"
#include "common/ProgramDirectory.h"
#include "common/QtText.h"
#include "common/UnexpectedError.h"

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
    return PathInProgramDirectory(QStringLiteral("bfile.qdt"));
}

// A file that cannot be read now, or one with no fingerprint remembered, counts as rewritten, so
// the user is asked.
bool MayHaveBeenRewritten() {
    if (TheRun().sharedSinceLoad) return true;
    const std::optional<ArchiveFingerprint> now = FingerprintOf(ArchivePath());
    return !now || now != TheRun().onDisk;
}

bool OverwriteConfirmed() {
    return GFnc_ShowMessage(ToQString(kRewrittenSinceLoaded),
                            kButtonsYesNo | kIconExclamation | kDefaultSecondButton,
                            ToQString(kOverwriteQuestionTitle)) == kAnswerYes;
}

}  // namespace

void HoldArchiveForRun() {
    TheRun().lock.emplace(ArchivePath());
    // Stays set even if the other writer lets go later; a successful save clears it.
    TheRun().sharedSinceLoad = TheRun().lock->heldElsewhere();
    // Only with the lock held, since another holder's save may be under way.
    if (TheRun().lock->held()) RemoveLeftoverSaves();
}

void RememberLoadedArchive() {
    TheRun().onDisk = FingerprintOf(ArchivePath());
}

bool SaveArchiveOfRun() {
    if (MayHaveBeenRewritten() && !OverwriteConfirmed()) return false;
    try {
        TheRun().backups.keepBefore(ArchivePath());
    } catch (const std::exception& failure) {
        ShowUnexpectedError(ToQString(DescribeFailure(failure)), gProcName);
        return false;
    }
    if (!GSub_SaveBfile()) return false;
    TheRun().backups.saved();
    TheRun().sharedSinceLoad = false;
    // Taken afresh, or the next save would mistake this one for another writer's.
    TheRun().onDisk = FingerprintOf(ArchivePath());
    return true;
}

void ResetArchiveRun() {
    TheRun().lock.reset();
    TheRun().sharedSinceLoad = false;
    TheRun().onDisk.reset();
    TheRun().backups = ArchiveBackups();
}
