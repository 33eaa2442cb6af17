#include "common/desktop/Platform.h"

#include <cstdlib>
#include <utility>

#include "common/desktop/ConsolePlatform.h"

namespace {
Platform* installedPlatform = nullptr;
}

Platform& CurrentPlatform() {
    static ConsolePlatform console;
    return installedPlatform ? *installedPlatform : console;
}

Platform* InstallPlatform(Platform* platform) {
    return std::exchange(installedPlatform, platform);
}

void EndProgramAtOnce() {
    CurrentPlatform().endProgram();
    std::abort();  // endProgram never returns; this keeps the promise if one ever did
}
