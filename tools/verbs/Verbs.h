#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/verbs/ToolHost.h"

using Arguments = std::vector<std::u16string>;

// One verb of torva-archive, as its help and usage lines show it. run gets the operands in
// order (their number already checked against the usage) and the flags given, and returns the
// exit status; a failure it raises is reported and ends the program with the failure status.
struct ArchiveVerb {
    const char* name;
    const char* arguments;  // for the usage line, e.g. "[--force] ARCHIVE DIR"
    const char* summary;    // what it does, in Japanese, for --help; "\n" between lines
    int minArguments;       // operands, flags not counted
    int maxArguments;
    int (*run)(Tool& tool, const Arguments& operands, const Arguments& flags);
    const char* flags = "";     // the flags it takes, separated by spaces, e.g. "--force"
    bool needsFolders = false;  // whether it works on folders (Tool::folders)
};

inline bool HasFlag(const Arguments& flags, std::u16string_view flag) {
    return std::ranges::find(flags, flag) != flags.end();
}

// Every verb, in the order of the help.
std::span<const ArchiveVerb> AllVerbs();

// Each verb lives in its own file, tools/verbs/<Verb>Verb.cpp.
int RunUnpack(Tool& tool, const Arguments& operands, const Arguments& flags);
int RunPack(Tool& tool, const Arguments& operands, const Arguments& flags);
int RunResave(Tool& tool, const Arguments& operands, const Arguments& flags);
int RunSample(Tool& tool, const Arguments& operands, const Arguments& flags);
int RunExport(Tool& tool, const Arguments& operands, const Arguments& flags);
int RunImport(Tool& tool, const Arguments& operands, const Arguments& flags);
int RunList(Tool& tool, const Arguments& operands, const Arguments& flags);
int RunDiff(Tool& tool, const Arguments& operands, const Arguments& flags);
int RunFind(Tool& tool, const Arguments& operands, const Arguments& flags);
