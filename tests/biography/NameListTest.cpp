/*
 * Checks how a numbered name list is printed and searched. FormatNameLine builds a line from an
 * index and a name; FindNextName and FindPreviousName walk the indexes from the selection, get
 * names through a callback and return an index or -1; FoldForSearch brings a text to one width and
 * letter case. The searches run over 20 names made by Names, mostly a filler that none of the
 * searched texts match.
 */
#include "biography/NameList.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

struct LineCase {
    int index;
    const char16_t* name;
    const char16_t* line;
};

// clang-format off
constexpr std::array kLineCases{
    LineCase{0,     u"織田信長", u"0000 - 織田信長"},
    LineCase{123,   u"A",        u"0123 - A"},
    LineCase{9999,  u"",         u"9999 - "},
    LineCase{10000, u" x - y",   u"10000 -  x - y"},
};
// clang-format on

class LineFormat : public testing::TestWithParam<LineCase> {};

// The index is padded to four digits but never cut, so 10000 keeps all five. The name follows
// unchanged, even when it is empty, starts with a space or contains the separator itself.
TEST_P(LineFormat, NumberSeparatorAndName) {
    const LineCase& c = GetParam();
    EXPECT_EQ(FormatNameLine(c.index, c.name), c.line);
}

INSTANTIATE_TEST_SUITE_P(Lines, LineFormat, testing::ValuesIn(kLineCases));

// Fills count names with the same text and then overwrites the given ones. Each index must be from
// 0 to count - 1, as nothing checks it.
std::vector<std::u16string> Names(
    int count, const std::initializer_list<std::pair<int, const char16_t*>> named) {
    std::vector<std::u16string> names(static_cast<std::size_t>(count), u"武将");
    for (const auto& [index, name] : named) names[static_cast<std::size_t>(index)] = name;
    return names;
}

// One downward search from selected. With 12 selected, "ABC" is looked for in 13 to 19, then from
// 0, and found at 3; -1 means that no name matches.
struct SearchCase {
    const char* what;
    int selected;
    const char16_t* text;
    int found;
};

// Names 3 and 12 of 20 are the only ones with "ABC" in some form; name 7 holds "0042"; name 16
// holds half-width katakana with a voiced mark, which folding would join to one letter; name 18
// holds the Roman numeral Ⅱ, which is no width form of "II".
// clang-format off
constexpr std::array kSearchCases{
    SearchCase{"next after the selection",   10, u"ABC",  12},
    SearchCase{"wraps to the top",           12, u"ABC",   3},
    SearchCase{"last line starts at line 0", 19, u"ABC",   3},
    SearchCase{"selected line itself last",   3, u"12号",  3},
    SearchCase{"lower case finds upper",     10, u"abc",  12},
    SearchCase{"half width finds full",       0, u"ＡＢＣ", 3},
    SearchCase{"full-width digit",            0, u"１２",   3},
    SearchCase{"half-width katakana",         0, u"ｶﾀｶﾅ",  12},
    SearchCase{"digits only in names",        0, u"0003", -1},
    SearchCase{"digits in a name",            0, u"0042",  7},
    SearchCase{"no match",                    5, u"XYZ",  -1},
    SearchCase{"empty text",                  5, u"",     -1},
    SearchCase{"spaces are searched",         0, u" ",     7},
    SearchCase{"letter before a voiced mark", 12, u"ｶ",    16},
    SearchCase{"voiced mark alone",           0, u"ﾞ",    16},
    SearchCase{"full width of the voiced",    0, u"ガ",   16},
    SearchCase{"Roman numeral is no letters", 0, u"ii",   -1},
    SearchCase{"Roman numeral as it is",      0, u"Ⅱ",   18},
};
// clang-format on

class Search : public testing::TestWithParam<SearchCase> {};

// The text "0003" finds nothing because the line numbers are not searched, only the names. The
// search for "ｶ" starts at 12 because that name contains カ as well and would be found first from
// the top.
TEST_P(Search, FindsNextMatchingName) {
    const SearchCase& c = GetParam();
    const std::vector<std::u16string> names = Names(
        20,
        {{3, u"ＡＢＣ12号"}, {7, u"武 0042"}, {12, u"abcカタカナ"}, {16, u"ｶﾞﾓｳ"}, {18, u"Ⅱ世"}});
    // The return type is spelled out so that the callback hands out a reference; a deduced one
    // would copy the string at each call.
    const auto nameOf = [&](int index) -> const std::u16string& {
        return names[static_cast<std::size_t>(index)];
    };
    EXPECT_EQ(FindNextName(20, c.selected, c.text, nameOf), c.found) << c.what;
}

// Going up: before the selection, wrapping to the bottom, the selected line itself last.
TEST(SearchUp, FindsThePreviousMatchingName) {
    const std::vector<std::u16string> names = Names(20, {{3, u"ＡＢＣ12号"}, {12, u"abcカタカナ"}});
    const auto nameOf = [&](int index) -> const std::u16string& {
        return names[static_cast<std::size_t>(index)];
    };
    EXPECT_EQ(FindPreviousName(20, 12, u"abc", nameOf), 3);
    // From 3 the search passes 2, 1 and 0, goes on at 19 and stops at 12.
    EXPECT_EQ(FindPreviousName(20, 3, u"abc", nameOf), 12);
    EXPECT_EQ(FindPreviousName(20, 0, u"abc", nameOf), 12);
    EXPECT_EQ(FindPreviousName(20, 3, u"12号", nameOf), 3);
    EXPECT_EQ(FindPreviousName(20, 5, u"XYZ", nameOf), -1);
}

INSTANTIATE_TEST_SUITE_P(Names, Search, testing::ValuesIn(kSearchCases));

// A text and its folded form, which may be shorter: ｶﾞﾊﾟｳﾞﾜﾞ has eight characters and folds to
// four, and three half-width Hangul letters become one syllable.
struct FoldCase {
    const char* what;
    const char16_t* text;
    const char16_t* folded;
};

// clang-format off
constexpr std::array kFoldCases{
    FoldCase{"full-width Latin and digits",  u"ＡＢｃ１２",               u"abc12"},
    FoldCase{"the full-width space",         u"\u3000x",                  u" x"},
    FoldCase{"voiced half-width katakana",   u"ｶﾞﾊﾟｳﾞﾜﾞ",                u"ガパヴヷ"},
    FoldCase{"a voiced mark alone",          u"ﾞｱ",                      u"\u3099ア"},
    FoldCase{"a mark only joins its run",    u"カﾞ",                     u"カ\u3099"},
    FoldCase{"half-width Hangul letters",    u"\uFFA1\uFFC2\uFFA3",       u"\uAC03"},
    FoldCase{"the full-width macron",        u"￣ﾞ",                     u" \u3099\u0304"},
    FoldCase{"letters of other scripts",     u"ΣΑς Ä",                  u"σασ ä"},
    FoldCase{"a letter beyond the BMP",      u"a\U00010400",              u"a\U00010428"},
    FoldCase{"other characters stay",        u"武ガ\U0001F600",           u"武ガ\U0001F600"},
    FoldCase{"a lone surrogate stays",       u"A\xDC00",                  u"a\xDC00"},
};
// clang-format on

class Fold : public testing::TestWithParam<FoldCase> {};

// A half-width mark joins only a half-width letter before it; after a full-width カ it stays
// separate as U+3099. The full-width macron comes apart into a space and U+0304, and the voiced
// mark typed after it moves ahead of U+0304, as Unicode's order of combining marks requires. Final
// ς folds to σ, which plain lower-casing would not do.
TEST_P(Fold, FoldsWidthAndLetterCase) {
    EXPECT_EQ(FoldForSearch(GetParam().text), GetParam().folded) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Texts, Fold, testing::ValuesIn(kFoldCases));

}  // namespace
