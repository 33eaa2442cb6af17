#include "support/ProgramStateGuard.h"

#include "biography/ModTorva.h"
#include "common/ProcName.h"
#include "common/ProgramDirectory.h"

namespace {
void ResetProgramState() {
    ResetModuleState();
    gProcName = "";
    SetProgramDirectory(QString());
}
}  // namespace

ProgramStateGuard::ProgramStateGuard(const QString& programDirectory) {
    ResetProgramState();
    SetProgramDirectory(programDirectory);
}

ProgramStateGuard::~ProgramStateGuard() {
    ResetProgramState();
}
