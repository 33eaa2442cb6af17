/*
 * Routes calls to the installed platform, which is never deleted here, or to a console one when
 * null.
 */
#include "common/Platform.h"

#include "common/ConsolePlatform.h"

namespace {
Platform* installedPlatform = nullptr;
}

Platform& CurrentPlatform() {
    static ConsolePlatform console;
    return installedPlatform ? *installedPlatform : console;
}

void InstallPlatform(Platform* platform) { installedPlatform = platform; }

void EndProgramAtOnce() { CurrentPlatform().endProgram(); }
