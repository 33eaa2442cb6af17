// torva-archive: the archive's entries as files and back, from the command line.
#include <QCoreApplication>
#include <cstdio>
#include <exception>
#include <iterator>

#include "common/Failure.h"
#include "common/Platform.h"
#include "common/ProcName.h"
#include "common/UnexpectedError.h"
#include "tools/ArchiveVerbs.h"

namespace {

// clang-format off
constexpr ArchiveVerb kVerbs[] = {
    {"unpack", "ARCHIVE DIR", "write every entry as DIR/0000.bin, DIR/0001.bin, ...", 2, 2, RunUnpack},
    {"pack",   "DIR ARCHIVE", "encode the .bin files of DIR, in name order, into ARCHIVE", 2, 2, RunPack},
    {"resave", "ARCHIVE OUT", "load ARCHIVE and save it unchanged to OUT, as the editor does", 2, 2, RunResave},
    {"sample", "OUT [BLOCKS]", "write an archive of BLOCKS (3) blocks of made-up records", 1, 2, RunSample},
    {"export", "ARCHIVE OUT.csv|OUT.json", "全武将を 1 行 1 件の CSV か JSON に書き出す", 2, 2, RunExport},
    {"import", "ARCHIVE IN.csv|IN.json OUT", "CSV か JSON の変更を適用して OUT に保存する", 3, 3, RunImport},
    {"list",   "ARCHIVE", "名前の一覧を編集画面と同じ形で表示する", 1, 1, RunList},
};
// clang-format on

void PrintUsage(std::FILE* to) {
    std::fputs("usage: torva-archive VERB ARGUMENTS\n       torva-archive --help\n\n", to);
    for (const ArchiveVerb& verb : kVerbs)
        std::fprintf(to, "  %-7s %-16s %s\n", verb.name, verb.arguments, verb.summary);
}

int RunVerb(const ArchiveVerb& verb, const QStringList& arguments) {
    try {
        return verb.run(arguments);
    } catch (const FailureReported&) {
        return 1;
    } catch (const std::exception& failure) {
        ShowUnexpectedError(DescribeFailure(failure), gProcName);
        EndProgramAtOnce();
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        PrintUsage(stdout);
        return 0;
    }
    if (!arguments.isEmpty()) {
        const QString name = arguments.takeFirst();
        for (const ArchiveVerb& verb : kVerbs) {
            if (name != QLatin1String(verb.name)) continue;
            if (arguments.size() >= verb.minArguments && arguments.size() <= verb.maxArguments)
                return RunVerb(verb, arguments);
            std::fprintf(stderr, "usage: torva-archive %s %s\n", verb.name, verb.arguments);
            return 2;
        }
    }
    PrintUsage(stderr);
    return 2;
}
