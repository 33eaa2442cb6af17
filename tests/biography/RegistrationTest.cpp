#include <gtest/gtest.h>

#include <array>

#include "biography/ModTorva.h"
#include "biography/RetBlock.h"
#include "support/ProgramStateGuard.h"

namespace {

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
    EXPECT_EQ(record.Name.text(), QString::fromUtf16(GetParam().name));
    EXPECT_EQ(record.Furigana.text(), QString::fromUtf16(GetParam().furigana));
    EXPECT_EQ(record.BirthYear.text(), QString::fromUtf16(u"????\uFF5E????"));
    EXPECT_EQ(record.Text.text(), QStringLiteral("未入力"));
    EXPECT_EQ(record.NameEnd, kNameEnd);
    EXPECT_EQ(record.FuriganaEnd, kFuriganaEnd);
    EXPECT_EQ(record.BirthEnd, kBirthEnd);
    EXPECT_EQ(record.TextEnd, kTextEnd);
    EXPECT_EQ(block.Offsets[slot].RecordStart, 0);
    EXPECT_EQ(block.Offsets[slot].TextStart, 0);
}

INSTANTIATE_TEST_SUITE_P(Slots, RegisteredBlockTest, testing::ValuesIn(kPlaceholders));

TEST(SelectionTest, ALineIndexNamesItsBlockAndSlot) {
    const ProgramStateGuard state;
    gRetBlocks.assign(3, RetBlock{});
    // clang-format off
    const std::array<std::array<int, 3>, 4> cases{{
        {0, 1, 0}, {49, 1, 49}, {50, 2, 0}, {149, 3, 49},
    }};
    // clang-format on
    for (const auto& [index, block, slot] : cases) {
        SelectIndex(index);
        EXPECT_EQ(gCurIndex, index);
        EXPECT_EQ(gCurBlock, block);
        EXPECT_EQ(gCurSlot, slot);
        EXPECT_EQ(&SelectedRecord(), &gRetBlocks[static_cast<std::size_t>(block - 1)]
                                          .Records[static_cast<std::size_t>(slot)]);
    }
}

}  // namespace
