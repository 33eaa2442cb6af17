#include "biography/ArchiveRun.h"

#include <exception>
#include <optional>

#include "biography/Archive.h"
#include "biography/LeftoverSaves.h"
#include "common/ArchiveLock.h"
#include "common/Backup.h"
#include "common/Failure.h"
#include "common/ProcName.h"
#include "common/ProgramDirectory.h"
#include "common/UnexpectedError.h"

namespace {

struct Run {
    std::optional<ArchiveLock> lock;
    ArchiveBackups backups;
};

Run& TheRun() {
    static Run run;
    return run;
}

QString ArchivePath() {
    return PathInProgramDirectory(QStringLiteral("bfile.qdt"));
}

}  // namespace

void HoldArchiveForRun() {
    TheRun().lock.emplace(ArchivePath());
    if (TheRun().lock->held()) RemoveLeftoverSaves();
}

bool SaveArchiveOfRun() {
    try {
        TheRun().backups.keepBefore(ArchivePath());
    } catch (const std::exception& failure) {
        ShowUnexpectedError(DescribeFailure(failure), gProcName);
        return false;
    }
    if (!GSub_SaveBfile()) return false;
    TheRun().backups.saved();
    return true;
}

void ResetArchiveRun() {
    TheRun().lock.reset();
    TheRun().backups = ArchiveBackups();
}
