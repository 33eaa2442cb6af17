// torva-archive: the archive's entries as files and back, from the command line.
#include <QCoreApplication>

#include "common/desktop/FileSizeLimit.h"
#include "tools/DesktopTool.h"
#include "tools/verbs/CommandLine.h"

int main(int argc, char** argv) {
    LetWritesFailPastTheFileSizeLimit();
    QCoreApplication application(argc, argv);
    Arguments arguments;
    // The first argument is the program's own name, which mid(1) drops. The list is available only
    // once the application object exists.
    for (const QString& argument : QCoreApplication::arguments().mid(1))
        arguments.push_back(argument.toStdU16String());
    DesktopConsole console;
    DesktopFiles files;
    DesktopFolders folders;
    // The tool points to folders, a local of main, which therefore has to outlive the run.
    Tool tool{console, files, &folders};
    return RunArchiveTool(tool, std::move(arguments),
                          QStringLiteral(TORVA_VERSION).toStdU16String());
}
