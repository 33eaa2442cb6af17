#pragma once

#include <QStringList>

// One verb of torva-archive, as its help and usage lines show it. run gets the operands in
// order (their number already checked against the usage) and the flags given, and returns the
// exit status; a failure it raises is reported and ends the program with status 1.
struct ArchiveVerb {
    const char* name;
    const char* arguments;  // for the usage line, e.g. "[--force] ARCHIVE DIR"
    const char* summary;    // what it does, in Japanese, for --help; "\n" between lines
    int minArguments;       // operands, flags not counted
    int maxArguments;
    int (*run)(const QStringList& operands, const QStringList& flags);
    const char* flags = "";  // the flags it takes, separated by spaces, e.g. "--force"
};

// Each verb lives in its own file, tools/torva-archive-<verb>.cpp.
int RunUnpack(const QStringList& operands, const QStringList& flags);
int RunPack(const QStringList& operands, const QStringList& flags);
int RunResave(const QStringList& operands, const QStringList& flags);
int RunSample(const QStringList& operands, const QStringList& flags);
int RunExport(const QStringList& operands, const QStringList& flags);
int RunImport(const QStringList& operands, const QStringList& flags);
int RunList(const QStringList& operands, const QStringList& flags);
int RunDiff(const QStringList& operands, const QStringList& flags);
int RunFind(const QStringList& operands, const QStringList& flags);
