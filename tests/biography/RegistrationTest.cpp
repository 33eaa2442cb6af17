/*
 * Checks the texts, terminators and offsets that NewRegisteredBlock puts into a fresh block. Each
 * row of kPlaceholders becomes one run of the parameterised test, which builds its own block and
 * looks at the slot given in that row. Four slots are sampled, so covering another one takes a new
 * row.
 */
#include <gtest/gtest.h>

#include <array>

#include "biography/RetBlock.h"

namespace {

// Slots count from 0 but the numbers in the texts from 1, so slot 9 holds number 10, the first
// with two digits.
struct Placeholder {
    int slot;
    const char16_t* name;
    const char16_t* furigana;
};

// clang-format off
const std::array<Placeholder, 4> kPlaceholders{{
    {0,  u"登録１",   u"ﾄｳﾛｸ1"},
    {8,  u"登録９",   u"ﾄｳﾛｸ9"},
    {9,  u"登録１０", u"ﾄｳﾛｸ10"},
    {49, u"登録５０", u"ﾄｳﾛｸ50"},
}};
// clang-format on

class RegisteredBlockTest : public testing::TestWithParam<Placeholder> {};

TEST_P(RegisteredBlockTest, HoldsThePlaceholderTexts) {
    const RetBlock block = NewRegisteredBlock();
    const auto slot = static_cast<std::size_t>(GetParam().slot);
    const RetRecord& record = block.Records[slot];
    EXPECT_EQ(record.Name.text(), std::u16string(GetParam().name));
    EXPECT_EQ(record.Furigana.text(), std::u16string(GetParam().furigana));
    EXPECT_EQ(record.BirthYear.text(), std::u16string(u"????\uFF5E????"));
    EXPECT_EQ(record.Text.text(), u"未入力");
    EXPECT_EQ(record.NameEnd, kNameEnd);
    EXPECT_EQ(record.FuriganaEnd, kFuriganaEnd);
    EXPECT_EQ(record.BirthEnd, kBirthEnd);
    EXPECT_EQ(record.TextEnd, kTextEnd);
    EXPECT_EQ(block.Offsets[slot].RecordStart, 0);
    EXPECT_EQ(block.Offsets[slot].TextStart, 0);
}

INSTANTIATE_TEST_SUITE_P(Slots, RegisteredBlockTest, testing::ValuesIn(kPlaceholders));

}  // namespace
