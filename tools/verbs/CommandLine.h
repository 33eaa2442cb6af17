#pragma once

#include <string_view>

#include "tools/verbs/Verbs.h"

// torva-archive from its arguments (the program's name left out) to its exit status: the help,
// the version, the verbs that tool offers (those on folders only with Tool::folders), and every
// mistake of the command line as one line on standard error with status 2.
int RunArchiveTool(Tool& tool, Arguments arguments, std::u16string_view version);
