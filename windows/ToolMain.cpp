// torva-archive.exe: the command line of the Linux tool on Windows, with wide file names.
#include <windows.h>

#include "tools/verbs/CommandLine.h"
#include "windows/ToolConsole.h"
#include "windows/ToolFiles.h"
#include "windows/ToolFolders.h"
#include "windows/WideText.h"

int wmain(int argc, wchar_t** argv) {
    Arguments arguments;
    for (int k = 1; k < argc; ++k) arguments.push_back(Utf16(argv[k]));
    WinToolConsole console;
    WinToolFiles files(console);
    WinToolFolders folders;
    Tool tool{console, files, &folders};
    return RunArchiveTool(tool, std::move(arguments), u"" TORVA_VERSION);
}
