#pragma once

#include <QStringList>

// One verb of torva-archive. run gets the arguments after the verb (their number already
// checked against the usage) and returns the exit status; a failure it raises is reported as
// an unexpected error and ends the program with status 1.
struct ArchiveVerb {
    const char* name;
    const char* arguments;  // for the usage line, e.g. "ARCHIVE DIR"
    const char* summary;
    int minArguments;
    int maxArguments;
    int (*run)(const QStringList& arguments);
};

// Each verb lives in its own file, tools/torva-archive-<verb>.cpp.
int RunUnpack(const QStringList& arguments);
int RunPack(const QStringList& arguments);
int RunResave(const QStringList& arguments);
int RunSample(const QStringList& arguments);
int RunExport(const QStringList& arguments);
int RunImport(const QStringList& arguments);
int RunList(const QStringList& arguments);
