// The arguments after a verb, read as its flags and operands.
#include "tools/verbs/VerbArguments.h"

#include <gtest/gtest.h>

namespace {

const ArchiveVerb& Resave() {
    for (const ArchiveVerb& verb : AllVerbs())
        if (std::string_view(verb.name) == "resave") return verb;
    throw std::logic_error("no resave");
}

struct ArgumentsCase {
    const char* what;
    Arguments arguments;
    Arguments operands;
    Arguments flags;
    bool help;
    std::u16string error;
};

const ArgumentsCase kArgumentsCases[] = {
    {"flags before, between and after",
     {u"--force", u"a", u"--no-backup", u"b"},
     {u"a", u"b"},
     {u"--no-backup", u"--force"},
     false,
     u""},
    {"everything after -- an operand",
     {u"a", u"--", u"--force", u"-h"},
     {u"a", u"--force", u"-h"},
     {},
     false,
     u""},
    {"- alone and an empty argument", {u"-", u""}, {u"-", u""}, {}, false, u""},
    {"-h", {u"a", u"-h"}, {u"a"}, {}, true, u""},
    {"--help", {u"--help"}, {}, {}, true, u""},
    {"an unknown flag",
     {u"--frce", u"a", u"b"},
     {u"a", u"b"},
     {},
     false,
     u"「--frce」は resave のオプションではありません。"},
    {"a single dash takes one letter each",
     {u"-force"},
     {},
     {},
     false,
     u"「-f」は resave のオプションではありません。"},
    {"the first unknown is named",
     {u"--x", u"--y"},
     {},
     {},
     false,
     u"「-x」は resave のオプションではありません。"},
    {"a value for a flag",
     {u"--force=1", u"a", u"b"},
     {u"a", u"b"},
     {u"--force"},
     false,
     u"「--force」には値を付けられません。"},
    {"an unknown flag with a value",
     {u"--frce=1"},
     {},
     {},
     false,
     u"「--frce」は resave のオプションではありません。"},
};

class VerbArgumentsTest : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(VerbArgumentsTest, TellsFlagsFromOperands) {
    const ArgumentsCase& c = GetParam();
    const VerbArguments parsed = ParseVerbArguments(Resave(), c.arguments);
    EXPECT_EQ(parsed.operands, c.operands) << c.what;
    EXPECT_EQ(parsed.flags, c.flags) << c.what;
    EXPECT_EQ(parsed.help, c.help) << c.what;
    EXPECT_EQ(parsed.error, c.error) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Arguments, VerbArgumentsTest, testing::ValuesIn(kArgumentsCases));

}  // namespace
