#include "biography/NameList.h"

#include <gtest/gtest.h>

#include <array>

namespace {

QString Q(const char* utf8) {
    return QString::fromUtf8(utf8);
}

struct LineCase {
    int index;
    const char* name;
    const char* line;
};

// clang-format off
constexpr std::array kLineCases{
    LineCase{0,     "織田信長", "0000 - 織田信長"},
    LineCase{123,   "A",        "0123 - A"},
    LineCase{9999,  "",         "9999 - "},
    LineCase{10000, " x - y",   "10000 -  x - y"},
};
// clang-format on

class LineFormat : public testing::TestWithParam<LineCase> {};

TEST_P(LineFormat, NumberSeparatorAndNameRoundTrip) {
    const LineCase& c = GetParam();
    const QString line = FormatNameLine(c.index, Q(c.name));
    EXPECT_EQ(line, Q(c.line));
    EXPECT_EQ(NameOfLine(line), Q(c.name));
}

INSTANTIATE_TEST_SUITE_P(Lines, LineFormat, testing::ValuesIn(kLineCases));

struct RenameCase {
    const char* line;
    const char* newName;
    const char* renamed;
};

// clang-format off
constexpr std::array kRenameCases{
    RenameCase{"0042 - 旧名",     "新名",      "0042 - 新名"},
    RenameCase{"0042 - 旧名",     " 前に空白", "0042 -  前に空白"},
    RenameCase{"0042 - a - b",    "c",         "0042 - c"},
    // Five-digit numbers keep the whole "number - " in front of the new name.
    RenameCase{"12345 - 旧名",    "新名",      "12345 - 新名"},
};
// clang-format on

class Rename : public testing::TestWithParam<RenameCase> {};

TEST_P(Rename, KeepsNumberAndSeparator) {
    const RenameCase& c = GetParam();
    EXPECT_EQ(RenamedLine(Q(c.line), Q(c.newName)), Q(c.renamed));
}

INSTANTIATE_TEST_SUITE_P(Lines, Rename, testing::ValuesIn(kRenameCases));

QStringList LinesWithNames(int count,
                           const std::initializer_list<std::pair<int, const char*>> named) {
    QStringList lines;
    for (int i = 0; i < count; ++i) lines.append(FormatNameLine(i, QStringLiteral("武将")));
    for (const auto& [index, name] : named) lines[index] = FormatNameLine(index, Q(name));
    return lines;
}

struct SearchCase {
    const char* what;
    int selected;
    const char* text;
    int found;
};

// Lines 3 and 12 of 20 hold the only names with "ABC" in some form; line 7 holds "0042"; line 16
// holds half-width katakana with a voiced mark, which folding would join to one letter; line 18
// holds the Roman numeral Ⅱ, which is no width form of "II".
// clang-format off
constexpr std::array kSearchCases{
    SearchCase{"next after the selection",   10, "ABC",  12},
    SearchCase{"wraps to the top",           12, "ABC",   3},
    SearchCase{"last line starts at line 0", 19, "ABC",   3},
    SearchCase{"selected line itself last",   3, "12号",  3},
    SearchCase{"lower case finds upper",     10, "abc",  12},
    SearchCase{"half width finds full",       0, "ＡＢＣ", 3},
    SearchCase{"full-width digit",            0, "１２",   3},
    SearchCase{"half-width katakana",         0, "ｶﾀｶﾅ",  12},
    SearchCase{"digits only in names",        0, "0003", -1},
    SearchCase{"digits in a name",            0, "0042",  7},
    SearchCase{"no match",                    5, "XYZ",  -1},
    SearchCase{"empty text",                  5, "",     -1},
    SearchCase{"spaces are searched",         0, " ",     7},
    SearchCase{"letter before a voiced mark", 12, "ｶ",    16},
    SearchCase{"voiced mark alone",           0, "ﾞ",    16},
    SearchCase{"full width of the voiced",    0, "ガ",   16},
    SearchCase{"Roman numeral is no letters", 0, "ii",   -1},
    SearchCase{"Roman numeral as it is",      0, "Ⅱ",   18},
};
// clang-format on

class Search : public testing::TestWithParam<SearchCase> {};

TEST_P(Search, FindsNextMatchingName) {
    const SearchCase& c = GetParam();
    const QStringList lines = LinesWithNames(
        20, {{3, "ＡＢＣ12号"}, {7, "武 0042"}, {12, "abcカタカナ"}, {16, "ｶﾞﾓｳ"}, {18, "Ⅱ世"}});
    EXPECT_EQ(FindNextName(lines, c.selected, Q(c.text)), c.found) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Names, Search, testing::ValuesIn(kSearchCases));

TEST(Search, LooksAtTheNameOfFiveDigitLinesOnly) {
    QStringList lines{FormatNameLine(0, QStringLiteral("a")),
                      FormatNameLine(10000, QStringLiteral("b"))};
    EXPECT_EQ(FindNextName(lines, 0, QStringLiteral(" b")), -1);
    EXPECT_EQ(FindNextName(lines, 0, QStringLiteral("b")), 1);
}

}  // namespace
