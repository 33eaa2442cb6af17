/*
 * Brings the program's globals to a blank state through one shared routine, which the constructor
 * and the destructor both run, so that a test neither inherits state from an earlier one nor
 * leaves its own.
 */
#include "tests/support/ProgramStateGuard.h"

#include "biography/desktop/ArchiveRun.h"
#include "biography/desktop/ModTorva.h"
#include "common/ProcName.h"
#include "common/desktop/ConsolePlatform.h"
#include "common/desktop/FileIoTesting.h"
#include "common/desktop/Platform.h"
#include "common/desktop/ProgramDirectory.h"
#include "common/desktop/RunArchive.h"

namespace {
void ResetProgramState() {
    ResetModuleState();
    ResetArchiveRun();
    ResetSaveHooks();
    ClearConcernedFile();
    gProcName = "";
    SetProgramDirectory(QString());
    SetRunArchivePath(QString());
}
}  // namespace

ProgramStateGuard::ProgramStateGuard(const QString& programDirectory)
    : platform_(&CurrentPlatform()) {
    ResetProgramState();
    // Set after the reset, which empties the directory again.
    SetProgramDirectory(programDirectory);
}

ProgramStateGuard::~ProgramStateGuard() {
    ResetProgramState();
    InstallPlatform(platform_);
}
