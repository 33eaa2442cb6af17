// torva-archive: the archive's entries as files and back, from the command line.
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <vector>

#include "biography/BlockLayout.h"
#include "biography/FailureNotice.h"
#include "biography/desktop/ModTorva.h"
#include "common/Failure.h"
#include "common/MessageTitles.h"
#include "common/ProcName.h"
#include "common/desktop/ConsolePlatform.h"
#include "common/desktop/FileSizeLimit.h"
#include "common/desktop/MessageBox.h"
#include "common/desktop/Platform.h"
#include "common/desktop/QtText.h"
#include "common/desktop/UnexpectedError.h"
#include "tools/ArchiveVerbs.h"
#include "tools/VerbOutput.h"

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
    {"export", "ARCHIVE OUT.csv|OUT.tsv|OUT.json",
     "ARCHIVE の全武将を 1 件 1 行の表にして、CSV、TSV か JSON で OUT に書き出します。",
     2, 2, RunExport},
    {"import", "[--dry-run] [--keep-mine|--take-theirs] [--no-backup] [--force] "
               "ARCHIVE IN.csv|IN.tsv|IN.txt|IN.json OUT",
     "CSV、TSV か JSON の表で変わったところを ARCHIVE に当てはめ、OUT に保存します。\n"
     "IN.txt は表計算ソフトの「Unicode テキスト」です。\n"
     "OUT は ARCHIVE と同じでもかまいません。受け付けられない表、何も変わらない表なら\n"
     "何も書き出しません。\n"
     "IN が diff のパッチなら、変更前の値の項目だけを変更後にします。ほかの値の項目が\n"
     "あれば何も書き出しません。--keep-mine ならその項目はアーカイブの値のまま、\n"
     "--take-theirs ならパッチの値にして、残りを当てます。\n"
     "--dry-run なら何も書き出さず、変わる項目を 1 行ずつ表示します (OUT は省けます)。",
     2, 3, RunImport, "--dry-run --keep-mine --take-theirs --no-backup --force"},
    {"diff",   "OLD NEW [OUT.csv|OUT.tsv|OUT.json]",
     "2 つのアーカイブで番号ごとに違う項目を 1 行ずつ表示します。OUT を付けると、\n"
     "違う項目ごとに変更前と変更後を書いたパッチを書き出します。import で OLD に当てる\n"
     "と NEW になります。\n"
     "終了コードは同じなら 0、違えば 1、エラーなら 2 です。",
     2, 3, RunDiff},
    {"find",   "TEXT ARCHIVE",
     "武将名、ふりがな、生年、列伝に TEXT を含む記録を、エディターの検索と同じく\n"
     "大文字と小文字、全角と半角を区別せずに探し、項目ごとに 1 行ずつ表示します。\n"
     "終了コードは見つかれば 0、なければ 1、エラーなら 2 です。",
     2, 2, RunFind},
    {"list",   "ARCHIVE",
     "武将名の一覧を、エディターの一覧と同じ形で 1 行ずつ表示します。",
     1, 1, RunList},
};
// clang-format on

// A mistake in the command line: one line on standard error, status 2.
int RefuseCommandLine(const QString& text) {
    PrintText(QStringLiteral("入力エラー: %1\n").arg(text), stderr);
    return 2;
}

QString UsageLine(const ArchiveVerb& verb) {
    return QStringLiteral("使い方: torva-archive %1 %2")
        .arg(QLatin1String(verb.name), QLatin1String(verb.arguments));
}

QStringList FlagsOf(const ArchiveVerb& verb) {
    return QString::fromUtf8(verb.flags).split(u' ', Qt::SkipEmptyParts);
}

QString Indented(const char* summary) {
    return QString::fromUtf8(summary).replace(u'\n', QStringLiteral("\n      "));
}

QString Help() {
    QString help = QStringLiteral(
        "使い方: torva-archive コマンド 引数…\n"
        "        torva-archive help [コマンド]\n"
        "        torva-archive コマンド --help\n"
        "        torva-archive --version\n"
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
    for (const ArchiveVerb& verb : kVerbs)
        help += QStringLiteral("  %1 %2\n      %3\n")
                    .arg(QLatin1String(verb.name), QLatin1String(verb.arguments),
                         Indented(verb.summary));
    return help;
}

QString VerbHelp(const ArchiveVerb& verb) {
    return UsageLine(verb) + QStringLiteral("\n\n") + QString::fromUtf8(verb.summary) +
           QLatin1Char('\n');
}

const ArchiveVerb* VerbNamed(const QString& name) {
    for (const ArchiveVerb& verb : kVerbs) {
        if (name == QLatin1String(verb.name)) return &verb;
    }
    return nullptr;
}

// How many letters must be inserted, removed, replaced or swapped with the next to turn a into b.
std::size_t EditDistance(QStringView a, QStringView b) {
    const auto n = static_cast<std::size_t>(a.size());
    const auto m = static_cast<std::size_t>(b.size());
    std::vector<std::vector<std::size_t>> d(n + 1, std::vector<std::size_t>(m + 1));
    for (std::size_t i = 0; i <= n; ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= m; ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= n; ++i) {
        for (std::size_t j = 1; j <= m; ++j) {
            const QChar x = a[static_cast<qsizetype>(i - 1)];
            const QChar y = b[static_cast<qsizetype>(j - 1)];
            d[i][j] =
                std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (x == y ? 0 : 1)});
            if (i > 1 && j > 1 && x == b[static_cast<qsizetype>(j - 2)] &&
                a[static_cast<qsizetype>(i - 2)] == y)
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[n][m];
}

int RefuseUnknownVerb(const QString& name) {
    const ArchiveVerb* closest = nullptr;
    std::size_t distance = 3;  // more than two letters off is no likely typo
    for (const ArchiveVerb& verb : kVerbs) {
        const std::size_t d = EditDistance(name, QString::fromLatin1(verb.name));
        if (d < distance) {
            distance = d;
            closest = &verb;
        }
    }
    const QString hint =
        closest ? QStringLiteral("もしかして: %1").arg(QLatin1String(closest->name))
                : QStringLiteral("コマンドの一覧は torva-archive help で表示されます。");
    return RefuseCommandLine(
        QStringLiteral("「%1」というコマンドはありません。%2").arg(name, hint));
}

// Shows a failure the user is told of in its one wording; the failure status.
int ShowFailure(const std::exception& failure) {
    const Notice notice = NoticeOfFailure(failure);
    ShowNotice(notice);
    return FailureStatus();
}

// Every verb runs with the one codec object of the run, created first, as the editor's start-up
// creates it.
int RunVerb(const ArchiveVerb& verb, const QStringList& operands, const QStringList& flags) {
    gCodec = std::make_unique<clsLS11>();
    try {
        return verb.run(operands, flags);
    } catch (const FailureReported&) {
        return FailureStatus();
    } catch (const BlockTooLong& tooLong) {
        return ShowFailure(tooLong);
    } catch (const InputRefused& refusal) {
        return ShowFailure(refusal);
    } catch (const Failure& failure) {
        // A file that cannot be read or written says so itself; the name of the procedure
        // entered last would only mislead.
        if (failure.kind() != FailureKind::FileAccess) {
            ShowUnexpectedError(ToQString(failure.description()), gProcName);
            EndProgramAtOnce();
        }
        return ShowFailure(failure);
    } catch (const std::exception& failure) {
        ShowUnexpectedError(ToQString(DescribeFailure(failure)), gProcName);
        EndProgramAtOnce();
    }
}

// Parses the verb's flags and operands, anywhere in the arguments and up to a "--", and runs
// it with the operands in order and the flags given.
int ParseAndRun(const ArchiveVerb& verb, const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOption(help);
    const QStringList flags = FlagsOf(verb);
    for (const QString& flag : flags) parser.addOption(QCommandLineOption(flag.mid(2)));
    if (!parser.parse(QStringList{QLatin1String(verb.name)} + arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        const QString named =
            unknown.isEmpty()
                ? parser.errorText()
                : QStringLiteral("「%1%2」は %3 のオプションではありません。")
                      .arg(unknown.front().size() == 1 ? QStringLiteral("-") : QStringLiteral("--"),
                           unknown.front(), QLatin1String(verb.name));
        return RefuseCommandLine(named + UsageLine(verb));
    }
    if (parser.isSet(help)) {
        PrintText(VerbHelp(verb));
        return 0;
    }
    const QStringList operands = parser.positionalArguments();
    if (operands.size() < verb.minArguments || operands.size() > verb.maxArguments)
        return RefuseCommandLine(
            QStringLiteral("%1 の引数の数が合いません。").arg(QLatin1String(verb.name)) +
            UsageLine(verb));
    QStringList given;
    for (const QString& flag : flags) {
        if (parser.isSet(flag.mid(2))) given << flag;
    }
    return RunVerb(verb, operands, given);
}

}  // namespace

int main(int argc, char** argv) {
    LetWritesFailPastTheFileSizeLimit();
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(TORVA_VERSION));
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        PrintText(Help(), stderr);
        return 2;
    }
    const QString name = arguments.takeFirst();
    if (name == QLatin1String("--help") || name == QLatin1String("-h") ||
        (name == QLatin1String("help") && arguments.isEmpty())) {
        PrintText(Help());
        return 0;
    }
    if (name == QLatin1String("--version")) {
        PrintText(QStringLiteral("torva-archive %1\n").arg(QCoreApplication::applicationVersion()));
        return 0;
    }
    if (name == QLatin1String("help")) {
        if (arguments.size() > 1)
            return RefuseCommandLine(QStringLiteral(
                "help の引数の数が合いません。使い方: torva-archive help [コマンド]"));
        const ArchiveVerb* verb = VerbNamed(arguments.front());
        if (!verb) return RefuseUnknownVerb(arguments.front());
        PrintText(VerbHelp(*verb));
        return 0;
    }
    if (const ArchiveVerb* verb = VerbNamed(name)) return ParseAndRun(*verb, arguments);
    return RefuseUnknownVerb(name);
}
