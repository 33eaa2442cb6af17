#pragma once

#include <QStringList>

// One verb of torva-archive, as its help and usage lines show it. run gets the operands in
// order (their number already checked against the usage), followed by the flags given, and
// returns the exit status; a failure it raises is reported and ends the program with status 1.
struct ArchiveVerb {
    const char* name;
    const char* arguments;  // for the usage line, e.g. "[--force] ARCHIVE DIR"
    const char* summary;    // what it does, in Japanese, for --help; "\n" between lines
    int minArguments;       // operands, flags not counted
    int maxArguments;
    int (*run)(const QStringList& arguments);
    const char* flags = "";  // the flags it takes, separated by spaces, e.g. "--force"
};

// Each verb lives in its own file, tools/torva-archive-<verb>.cpp.
int RunUnpack(const QStringList& arguments);
int RunPack(const QStringList& arguments);
int RunResave(const QStringList& arguments);
int RunSample(const QStringList& arguments);
int RunExport(const QStringList& arguments);
int RunImport(const QStringList& arguments);
int RunList(const QStringList& arguments);
int RunDiff(const QStringList& arguments);
int RunFind(const QStringList& arguments);
