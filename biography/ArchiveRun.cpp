#include "biography/ArchiveRun.h"

#include <optional>

#include "biography/LeftoverSaves.h"
#include "common/ArchiveLock.h"
#include "common/ProgramDirectory.h"

namespace {
std::optional<ArchiveLock> runLock;
}  // namespace

void HoldArchiveForRun() {
    runLock.emplace(PathInProgramDirectory(QStringLiteral("bfile.qdt")));
    if (runLock->held()) RemoveLeftoverSaves();
}

void ResetArchiveRun() {
    runLock.reset();
}
