/*
 * Searches two blocks of records with FindInFields and compares the place it returns with a table
 * of expected ones. A place is a record index running on through the blocks, a field, a position
 * and a length, so record 3 of the second block is 53.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "biography/FieldSearch.h"

namespace {

// Two registered blocks with a few texts of their own.
std::vector<RetBlock> Records() {
    std::vector<RetBlock> blocks{NewRegisteredBlock(), NewRegisteredBlock()};
    blocks[0].Records[5].Text.setText(u"あいう鉄砲えお鉄砲");
    blocks[0].Records[7].Furigana.setText(u"ﾃｯﾎﾟｳ");
    blocks[0].Records[9].BirthYear.setText(u"１４３～１７０");
    blocks[1].Records[3].Text.setText(u"Oda ABC");
    return blocks;
}

using Field = SearchField;

// One search and its expected place. Starting at position -1 lets a match at position 0 count,
// while starting on a match moves on to the next one: "登録５０" from record 49 gives 99.
struct Search {
    const char16_t* text;
    FieldPlace from;
    bool forward;
    std::optional<FieldPlace> found;
};

// clang-format off
const std::array<Search, 10> kSearches{{
    {u"鉄砲",     {0, Field::Name, -1},       true,  FieldPlace{5, Field::Biography, 3, 2}},
    {u"鉄砲",     {5, Field::Biography, 3},   true,  FieldPlace{5, Field::Biography, 7, 2}},
    {u"鉄砲",     {5, Field::Biography, 7},   true,  FieldPlace{5, Field::Biography, 3, 2}},
    {u"鉄砲",     {5, Field::Biography, 3},   false, FieldPlace{5, Field::Biography, 7, 2}},
    {u"鉄砲",     {6, Field::Name, -1},       false, FieldPlace{5, Field::Biography, 7, 2}},
    {u"テッポウ", {0, Field::Name, -1},       true,  FieldPlace{7, Field::Furigana, 0, 5}},
    {u"170",      {0, Field::Name, -1},       true,  FieldPlace{9, Field::BirthYear, 4, 3}},
    {u"abc",      {60, Field::Name, -1},      true,  FieldPlace{53, Field::Biography, 4, 3}},
    {u"登録５０", {49, Field::Name, 0},       true,  FieldPlace{99, Field::Name, 0, 4}},
    {u"ZZZ",      {0, Field::Name, -1},       true,  std::nullopt},
}};
// clang-format on

class FieldSearchTest : public testing::TestWithParam<Search> {};

// Position and length count the stored characters, not the typed ones: テッポウ has four, but matches
// the five of ﾃｯﾎﾟｳ. Going forward from the match at 7 in record 5 wraps round to the one at 3.
TEST_P(FieldSearchTest, FindsTheNextPlaceInEveryFieldWrapping) {
    const Search& search = GetParam();
    EXPECT_EQ(FindInFields(Records(), search.text, search.from, search.forward), search.found);
}

INSTANTIATE_TEST_SUITE_P(Searches, FieldSearchTest, testing::ValuesIn(kSearches));

// An empty text counts as no match, not as a match everywhere, and an empty list of blocks is a
// valid argument.
TEST(FieldSearch, AnEmptyTextOrNoRecordFindsNothing) {
    EXPECT_EQ(FindInFields(Records(), u"", {}, true), std::nullopt);
    EXPECT_EQ(FindInFields({}, u"鉄砲", {}, true), std::nullopt);
}

}  // namespace
