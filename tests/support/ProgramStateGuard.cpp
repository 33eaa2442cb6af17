/*
 * Puts the program's globals back to their starting values around a test, through one reset that
 * runs at both ends.
 */
#include "support/ProgramStateGuard.h"

#include "biography/ArchiveRun.h"
#include "biography/ModTorva.h"
#include "common/ConsolePlatform.h"
#include "common/FileIoTesting.h"
#include "common/Platform.h"
#include "common/ProcName.h"
#include "common/ProgramDirectory.h"

namespace {
void ResetProgramState() {
    ResetModuleState();
    ResetArchiveRun();
    ResetSaveHooks();
    ClearConcernedFile();
    gProcName = "";
    SetProgramDirectory(QString());
}
}  // namespace

ProgramStateGuard::ProgramStateGuard(const QString& programDirectory)
    : platform_(&CurrentPlatform()) {
    ResetProgramState();
    // This has to follow the reset, which sets the directory to an empty string.
    SetProgramDirectory(programDirectory);
}

ProgramStateGuard::~ProgramStateGuard() {
    ResetProgramState();
    InstallPlatform(platform_);
}
