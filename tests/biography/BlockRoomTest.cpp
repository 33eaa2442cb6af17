#include <gtest/gtest.h>

#include <array>
#include <string>

#include "biography/BlockLayout.h"
#include "biography/BlockRoom.h"

namespace {

// A registered block whose record in slot holds a biography of length half-width characters
// (one byte each) and, for the last slot, a name grown by nameGrowth bytes.
struct Shape {
    const char* what;
    std::size_t slot;
    std::size_t biography;
    std::size_t nameGrowth;
};

RetBlock Shaped(const Shape& shape) {
    RetBlock block = NewRegisteredBlock();
    RetRecord& record = block.Records[shape.slot];
    record.Text.setText(std::u16string(shape.biography, u'a'));
    record.Name.setText(record.Name.text() + std::u16string(shape.nameGrowth, u'n'));
    return block;
}

// The largest offset that a save writes into the block's index.
std::int64_t LargestOffsetWritten(const RetBlock& block) {
    std::vector<BlockIndex> indexes;
    BuildEntries(Bytes{0x00}, {block}, indexes);
    std::int32_t largest = 0;
    for (const RetOffset& pair : indexes[0])
        largest = std::max({largest, pair.RecordStart, pair.TextStart});
    return largest;
}

// clang-format off
const std::array<Shape, 4> kShapes{{
    {"registered",                 0,  0,     0},
    {"a long first biography",     0,  40000, 0},
    {"a long last biography",      49, 60000, 0},
    {"a long last name",           49, 0,     3000},
}};
// clang-format on

class BlockRoomTest : public testing::TestWithParam<Shape> {};

TEST_P(BlockRoomTest, IsWhatTheSavedIndexLeavesFree) {
    const RetBlock block = Shaped(GetParam());
    EXPECT_EQ(BlockRoom(block), kLargestOffset - LargestOffsetWritten(block)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Blocks, BlockRoomTest, testing::ValuesIn(kShapes));

TEST(BlockRoom, AtNoRoomLeftTheBlockStillSavesAndOneByteMoreDoesNot) {
    const std::int64_t room = BlockRoom(NewRegisteredBlock());
    const auto filling = static_cast<std::size_t>(room);
    const RetBlock full = Shaped({"full", 0, 6 + filling, 0});  // 未入力 was 6 bytes
    ASSERT_EQ(BlockRoom(full), 0);
    std::vector<BlockIndex> indexes;
    EXPECT_NO_THROW(BuildEntries(Bytes{0x00}, {full}, indexes));
    const RetBlock over = Shaped({"over", 0, 7 + filling, 0});
    ASSERT_EQ(BlockRoom(over), -1);
    EXPECT_THROW(BuildEntries(Bytes{0x00}, {over}, indexes), BlockTooLong);
}

TEST(BlockRoom, RefusesAnEditOnlyWhenItOverfillsTheBlockFurther) {
    EXPECT_FALSE(OverfillsBlock(10, 0));
    EXPECT_TRUE(OverfillsBlock(10, -1));
    EXPECT_TRUE(OverfillsBlock(-5, -6));
    EXPECT_FALSE(OverfillsBlock(-6, -5));  // shortening a block that arrived too long
}

TEST(BlockRoom, WordsOfTheRefusalAndOfTheFrame) {
    EXPECT_EQ(BlockFullMessage(3, 1234),
              u"ブロック 3 に入りきりません（65,535 バイトを 1,234 バイト超えます）。"
              u"レコード 0100～0149 の列伝を短くしてから入力してください。");
    EXPECT_EQ(TextFrameCaption(2000), u"テキスト");
    EXPECT_EQ(TextFrameCaption(1999), u"テキスト（残り 1,999 バイト）");
    EXPECT_EQ(TextFrameCaption(0), u"テキスト（残り 0 バイト）");
    EXPECT_EQ(TextFrameCaption(-7), u"テキスト（残り 0 バイト）");
}

}  // namespace
