// The arguments after a verb, read as its flags and operands.
#include "tools/verbs/VerbArguments.h"

#include <gtest/gtest.h>

namespace {

const ArchiveVerb& Resave() {
    for (const ArchiveVerb& verb : AllVerbs())
        if (std::string_view(verb.name) == "resave") return verb;
    // Thrown while the test is running, so a renamed verb shows up as a failed test.
    throw std::logic_error("no resave");
}

// name also becomes part of the gtest case name, so it must be unique and hold only letters,
// digits or underscores.
struct ArgumentsCase {
    const char* name;
    Arguments arguments;
    Arguments operands;
    Arguments flags;
    bool help;
    std::u16string error;
};

// Flags come out as --no-backup, --force even when given the other way round. An error leaves the
// operands in place, as in UnknownFlag, and a flag wrongly given a value still counts as set. An
// unknown flag of one letter is named with one dash, so --x is told as -x, and of several unknown
// flags the first is named.
const ArgumentsCase kArgumentsCases[] = {
    {"FlagsAnywhere",
     {u"--force", u"a", u"--no-backup", u"b"},
     {u"a", u"b"},
     {u"--no-backup", u"--force"},
     false,
     u""},
    {"OperandsAfterDoubleDash",
     {u"a", u"--", u"--force", u"-h"},
     {u"a", u"--force", u"-h"},
     {},
     false,
     u""},
    {"DashAloneAndEmpty", {u"-", u""}, {u"-", u""}, {}, false, u""},
    {"ShortHelp", {u"a", u"-h"}, {u"a"}, {}, true, u""},
    {"LongHelp", {u"--help"}, {}, {}, true, u""},
    {"UnknownFlag",
     {u"--frce", u"a", u"b"},
     {u"a", u"b"},
     {},
     false,
     u"「--frce」は resave のオプションではありません。"},
    {"SingleDashLetters",
     {u"-force"},
     {},
     {},
     false,
     u"「-f」は resave のオプションではありません。"},
    {"FirstUnknownNamed",
     {u"--x", u"--y"},
     {},
     {},
     false,
     u"「-x」は resave のオプションではありません。"},
    {"ValueForAFlag",
     {u"--force=1", u"a", u"b"},
     {u"a", u"b"},
     {u"--force"},
     false,
     u"「--force」には値を付けられません。"},
    {"UnknownFlagWithValue",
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
    EXPECT_EQ(parsed.operands, c.operands) << c.name;
    EXPECT_EQ(parsed.flags, c.flags) << c.name;
    EXPECT_EQ(parsed.help, c.help) << c.name;
    EXPECT_EQ(parsed.error, c.error) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Arguments, VerbArgumentsTest, testing::ValuesIn(kArgumentsCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
