// torva-archive: the archive's entries as files and back, from the command line.
#include <QCoreApplication>
#include <cstdio>
#include <exception>
#include <memory>

#include "biography/ModTorva.h"
#include "common/Failure.h"
#include "common/MessageBox.h"
#include "common/Platform.h"
#include "common/ProcName.h"
#include "common/UnexpectedError.h"
#include "tools/ArchiveVerbs.h"

namespace {

// clang-format off
const ArchiveVerb kVerbs[] = {
    {"unpack", "[--force] ARCHIVE DIR",
     "ARCHIVE の各エントリを DIR/0000.bin, DIR/0001.bin, … に書き出します。\n"
     "すでに何かあるフォルダーには --force を付けたときだけ書き出します。",
     2, 2, RunUnpack, "--force"},
    {"pack",   "[--raw] [--no-backup] [--force] DIR ARCHIVE",
     "DIR の .bin ファイルを名前順に ARCHIVE にまとめます。\n"
     "エディターで読み込めることを確かめてから書き出します。--raw なら確かめません。",
     2, 2, RunPack, "--raw --no-backup --force"},
    {"resave", "[--no-backup] [--force] ARCHIVE OUT",
     "ARCHIVE を読み込み、エディターが保存するとおりに OUT に保存します。",
     2, 2, RunResave, "--no-backup --force"},
    {"sample", "OUT [BLOCKS]",
     "架空の武将の BLOCKS ブロック (省略時は 3) のアーカイブを OUT に書き出します。",
     1, 2, RunSample},
    {"export", "ARCHIVE OUT.csv|OUT.json",
     "ARCHIVE の全武将を 1 件 1 行の表にして、CSV か JSON で OUT に書き出します。",
     2, 2, RunExport},
    {"import", "[--no-backup] [--force] ARCHIVE IN.csv|IN.json OUT",
     "CSV か JSON の表で変わったところを ARCHIVE に当てはめ、OUT に保存します。\n"
     "OUT は ARCHIVE と同じでもかまいません。受け付けられない表なら何も書き出しません。",
     3, 3, RunImport, "--no-backup --force"},
    {"list",   "ARCHIVE",
     "武将名の一覧を、エディターの一覧と同じ形で 1 行ずつ表示します。",
     1, 1, RunList},
};
// clang-format on

void Print(std::FILE* to, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    std::fwrite(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), to);
}

QString UsageLine(const ArchiveVerb& verb) {
    return QStringLiteral("使い方: torva-archive %1 %2\n")
        .arg(QLatin1String(verb.name), QLatin1String(verb.arguments));
}

void PrintHelp(std::FILE* to) {
    QString help = QStringLiteral(
        "使い方: torva-archive コマンド 引数…\n"
        "        torva-archive --help\n"
        "\n"
        "武将列伝のアーカイブ (bfile.qdt) をエントリごとのファイルに分け、またまとめます。\n"
        "全武将を CSV か JSON の表に書き出し、その表の変更を取り込みます。\n"
        "\n"
        "pack、resave、import は、保存先にすでにあるファイルを置き換える前に、保存先.bak に\n"
        "残します。保存先.orig がなければ、そこにも残します (.orig は上書きしません)。\n"
        "--no-backup なら何も残しません。\n"
        "エディターかほかの torva-archive が保存先のアーカイブを使っている間は、書き出さずに\n"
        "終わります (同じフォルダーのアーカイブはまとめて一つと数えます)。--force "
        "なら書き出します。\n"
        "\n"
        "コマンド:\n");
    for (const ArchiveVerb& verb : kVerbs) {
        const QString summary =
            QString::fromUtf8(verb.summary).replace(u'\n', QStringLiteral("\n      "));
        help += QStringLiteral("  %1 %2\n      %3\n")
                    .arg(QLatin1String(verb.name), QLatin1String(verb.arguments), summary);
    }
    Print(to, help);
}

// The operands in order, then the flags; nullopt when an argument is a flag the verb does not
// take or the number of operands does not fit.
std::optional<QStringList> VerbArguments(const ArchiveVerb& verb, const QStringList& arguments) {
    const QStringList known = QString::fromUtf8(verb.flags).split(u' ', Qt::SkipEmptyParts);
    QStringList operands, flags;
    for (const QString& argument : arguments) {
        if (!argument.startsWith(QStringLiteral("--"))) {
            operands << argument;
        } else if (known.contains(argument)) {
            flags << argument;
        } else {
            return std::nullopt;
        }
    }
    if (operands.size() < verb.minArguments || operands.size() > verb.maxArguments)
        return std::nullopt;
    return operands + flags;
}

// Every verb runs with the one codec object of the run, created first, as the editor's start-up
// creates it.
int RunVerb(const ArchiveVerb& verb, const QStringList& arguments) {
    gCodec = std::make_unique<clsLS11>();
    try {
        return verb.run(arguments);
    } catch (const FailureReported&) {
        return 1;
    } catch (const Failure& failure) {
        // A file that cannot be read or written says so itself; the name of the procedure
        // entered last would only mislead.
        if (failure.kind() != FailureKind::FileAccess) {
            ShowUnexpectedError(failure.description(), gProcName);
            EndProgramAtOnce();
        }
        GFnc_ShowMessage(failure.description(), kIconCritical, QStringLiteral("処理エラー"));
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
        PrintHelp(stdout);
        return 0;
    }
    if (arguments.isEmpty()) {
        PrintHelp(stderr);
        return 2;
    }
    const QString name = arguments.takeFirst();
    for (const ArchiveVerb& verb : kVerbs) {
        if (name != QLatin1String(verb.name)) continue;
        if (const auto verbArguments = VerbArguments(verb, arguments))
            return RunVerb(verb, *verbArguments);
        Print(stderr, UsageLine(verb));
        return 2;
    }
    Print(stderr, QStringLiteral("「%1」というコマンドはありません。\n\n").arg(name));
    PrintHelp(stderr);
    return 2;
}
