#include "biography/NameList.h"

#include <gtest/gtest.h>

#include <QStringList>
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

TEST_P(LineFormat, NumberSeparatorAndName) {
    const LineCase& c = GetParam();
    EXPECT_EQ(FormatNameLine(c.index, Q(c.name)), Q(c.line));
}

INSTANTIATE_TEST_SUITE_P(Lines, LineFormat, testing::ValuesIn(kLineCases));

QStringList Names(int count, const std::initializer_list<std::pair<int, const char*>> named) {
    QStringList names(count, QStringLiteral("武将"));
    for (const auto& [index, name] : named) names[index] = Q(name);
    return names;
}

struct SearchCase {
    const char* what;
    int selected;
    const char* text;
    int found;
};

// Names 3 and 12 of 20 are the only ones with "ABC" in some form; name 7 holds "0042"; name 16
// holds half-width katakana with a voiced mark, which folding would join to one letter; name 18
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
    const QStringList names = Names(
        20, {{3, "ＡＢＣ12号"}, {7, "武 0042"}, {12, "abcカタカナ"}, {16, "ｶﾞﾓｳ"}, {18, "Ⅱ世"}});
    const auto nameOf = [&](int index) -> const QString& { return names[index]; };
    EXPECT_EQ(FindNextName(20, c.selected, Q(c.text), nameOf), c.found) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Names, Search, testing::ValuesIn(kSearchCases));

}  // namespace
