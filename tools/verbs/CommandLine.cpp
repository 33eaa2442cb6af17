/*
 * Turns the user's words into an exit status. RunArchiveTool answers help and version itself and
 * looks any other first word up in the verb table; ParseAndRun then checks the flags and the
 * operand count, and RunVerb calls the verb and turns its exceptions into messages. A mistake
 * found here ends with status 2 before a verb runs, while an exception from a verb leads to the
 * console's failure status. Listing, lookup and suggestions share one filter, Offered, so they
 * agree on which verbs exist.
 */
#include "tools/verbs/CommandLine.h"

#include <algorithm>
#include <exception>

#include "biography/BlockLayout.h"
#include "biography/FailureNotice.h"
#include "common/Failure.h"
#include "common/Utf8.h"
#include "tools/verbs/ToolOutput.h"
#include "tools/verbs/VerbArguments.h"

namespace {

std::u16string Text(const char* utf8) {
    return DecodeUtf8Replacing(utf8);
}

bool Offered(const Tool& tool, const ArchiveVerb& verb) {
    return !verb.needsFolders || tool.folders;
}

// A mistake in the command line: one line on standard error, status 2.
int RefuseCommandLine(Tool& tool, std::u16string_view text) {
    PrintText(tool, u"入力エラー: " + std::u16string(text) + u"\n", ToolStream::Error);
    return 2;
}

std::u16string UsageLine(const ArchiveVerb& verb) {
    return u"使い方: torva-archive " + Text(verb.name) + u' ' + Text(verb.arguments);
}

// Help puts six spaces before a summary, so a line break inside it is followed by the same six to
// keep the later lines aligned.
std::u16string Indented(const char* summary) {
    std::u16string indented;
    for (const char16_t unit : Text(summary))
        indented += unit == u'\n' ? u"\n      " : std::u16string(1, unit);
    return indented;
}

std::u16string Help(Tool& tool) {
    std::u16string help =
        u"使い方: torva-archive コマンド 引数…\n"
        u"        torva-archive help [コマンド]\n"
        u"        torva-archive コマンド --help\n"
        u"        torva-archive --version\n"
        u"\n"
        u"武将列伝のアーカイブ (bfile.qdt) をエントリごとのファイルに分け、またまとめます。\n"
        u"全武将を CSV か JSON の表に書き出し、その表の変更を取り込みます。\n"
        u"\n"
        u"pack、resave、import は、保存先にすでにあるファイルを置き換える前に、保存先.bak に\n"
        u"残します。保存先.orig がなければ、そこにも残します (.orig は上書きしません)。\n"
        u"--no-backup なら何も残しません。\n"
        u"エディターかほかの torva-archive が保存先のアーカイブを使っている間は、書き出さずに\n"
        u"終わります";
    // The text so far stops short of its full stop, so that the note on folder-wide locks can join
    // the sentence; the next addition closes it either way.
    if (tool.files.lockCoversFolder())
        help += u" (同じフォルダーのアーカイブはまとめて一つと数えます)";
    help += u"。--force なら書き出します。\n\nコマンド:\n";
    for (const ArchiveVerb& verb : AllVerbs()) {
        if (Offered(tool, verb))
            help += u"  " + Text(verb.name) + u' ' + Text(verb.arguments) + u"\n      " +
                    Indented(verb.summary) + u'\n';
    }
    return help;
}

std::u16string VerbHelp(const ArchiveVerb& verb) {
    return UsageLine(verb) + u"\n\n" + Text(verb.summary) + u'\n';
}

const ArchiveVerb* VerbNamed(const Tool& tool, std::u16string_view name) {
    for (const ArchiveVerb& verb : AllVerbs()) {
        // The match is exact, capitals included. The address is used after this loop ends, so the
        // elements of AllVerbs must outlive the call.
        if (Offered(tool, verb) && name == Text(verb.name)) return &verb;
    }
    return nullptr;
}

// How many letters must be inserted, removed, replaced or swapped with the next to turn a into b.
std::size_t EditDistance(std::u16string_view a, std::u16string_view b) {
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    // d[i][j] is the distance between the first i letters of a and the first j of b. Row 0 and
    // column 0 are the distances from the empty text, and the last corner is the answer.
    std::vector<std::vector<std::size_t>> d(n + 1, std::vector<std::size_t>(m + 1));
    for (std::size_t i = 0; i <= n; ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= m; ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= n; ++i) {
        for (std::size_t j = 1; j <= m; ++j) {
            const char16_t x = a[i - 1];
            const char16_t y = b[j - 1];
            d[i][j] =
                std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (x == y ? 0 : 1)});
            // A swap of neighbours counts as one step, not two replacements: for "lsit" and
            // "list", i = 3 and j = 3 find the pair crossed and take d[1][1] + 1 = 1 instead of 2.
            if (i > 1 && j > 1 && x == b[j - 2] && a[i - 2] == y)
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[n][m];
}

int RefuseUnknownVerb(Tool& tool, const std::u16string& name) {
    const ArchiveVerb* closest = nullptr;
    std::size_t distance = 3;  // more than two letters off is no likely typo
    for (const ArchiveVerb& verb : AllVerbs()) {
        if (!Offered(tool, verb)) continue;
        const std::size_t d = EditDistance(name, Text(verb.name));
        // Strictly less, so the first verb in table order wins a tie and the starting 3 lets
        // through a distance of 2 at most.
        if (d < distance) {
            distance = d;
            closest = &verb;
        }
    }
    const std::u16string hint = closest ? u"もしかして: " + Text(closest->name)
                                        : u"コマンドの一覧は torva-archive help で表示されます。";
    return RefuseCommandLine(tool, u"「" + name + u"」というコマンドはありません。" + hint);
}

// Shows a failure the user is told of in its one wording; the failure status.
int ShowFailure(Tool& tool, const std::exception& failure) {
    ShowNotice(tool, NoticeOfFailure(failure));
    return tool.console.failureStatus();
}

int RunVerb(Tool& tool, const ArchiveVerb& verb, const Arguments& operands,
            const Arguments& flags) {
    // The first handler that fits is taken, so std::exception must come last. FailureReported only
    // gives the status, with no second message. The status is read after the verb has run, because
    // a verb may change it, as RunDiff and RunFind set 2.
    try {
        return verb.run(tool, operands, flags);
    } catch (const FailureReported&) {
        return tool.console.failureStatus();
    } catch (const BlockTooLong& tooLong) {
        return ShowFailure(tool, tooLong);
    } catch (const InputRefused& refusal) {
        return ShowFailure(tool, refusal);
    } catch (const Failure& failure) {
        // A file that cannot be read or written says so itself; the name of the procedure
        // entered last would only mislead.
        if (failure.kind() != FailureKind::FileAccess) {
            tool.console.showUnexpectedError(failure.description());
            EndAtOnce(tool);
        }
        return ShowFailure(tool, failure);
    } catch (const std::exception& failure) {
        tool.console.showUnexpectedError(DescribeFailure(failure));
        EndAtOnce(tool);
    }
}

int ParseAndRun(Tool& tool, const ArchiveVerb& verb, const Arguments& arguments) {
    const VerbArguments parsed = ParseVerbArguments(verb, arguments);
    if (!parsed.error.empty()) return RefuseCommandLine(tool, parsed.error + UsageLine(verb));
    // Answered before the operands are counted, so a verb's help needs none of them.
    if (parsed.help) {
        PrintText(tool, VerbHelp(verb));
        return 0;
    }
    const auto count = static_cast<int>(parsed.operands.size());
    if (count < verb.minArguments || count > verb.maxArguments)
        return RefuseCommandLine(tool,
                                 Text(verb.name) + u" の引数の数が合いません。" + UsageLine(verb));
    return RunVerb(tool, verb, parsed.operands, parsed.flags);
}

}  // namespace

int RunArchiveTool(Tool& tool, Arguments arguments, std::u16string_view version) {
    // Help shown for want of a command counts as a mistake, with status 2; help that was asked for
    // gives 0.
    if (arguments.empty()) {
        PrintText(tool, Help(tool), ToolStream::Error);
        return 2;
    }
    // A copy, since the erase below removes the element.
    const std::u16string name = arguments.front();
    arguments.erase(arguments.begin());
    if (name == u"--help" || name == u"-h" || (name == u"help" && arguments.empty())) {
        PrintText(tool, Help(tool));
        return 0;
    }
    if (name == u"--version") {
        PrintText(tool, u"torva-archive " + std::u16string(version) + u"\n");
        return 0;
    }
    if (name == u"help") {
        // At least one word is left here, because a bare help returned above, so front() below has
        // an element.
        if (arguments.size() > 1)
            return RefuseCommandLine(
                tool, u"help の引数の数が合いません。使い方: torva-archive help [コマンド]");
        const ArchiveVerb* verb = VerbNamed(tool, arguments.front());
        if (!verb) return RefuseUnknownVerb(tool, arguments.front());
        PrintText(tool, VerbHelp(*verb));
        return 0;
    }
    if (const ArchiveVerb* verb = VerbNamed(tool, name)) return ParseAndRun(tool, *verb, arguments);
    return RefuseUnknownVerb(tool, name);
}
