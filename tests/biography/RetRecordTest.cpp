/*
 * Checks how one record is read from bytes and written back. A record is a name, a furigana, a
 * birth year and a text, each followed by a three-byte terminator; reading starts at a given
 * offset, and writing also reports where the text begins. Reading and writing have to be exact
 * inverses, including two surnames that are stored as three special codes, and a read that finds
 * no complete record has to throw an OutOfRange failure.
 */
#include "biography/RetRecord.h"

#include <gtest/gtest.h>

#include <array>

#include "biography/Cp932.h"
#include "common/Failure.h"
#include "tests/support/ArchiveBuilder.h"

namespace {

// The shortest record: the one-byte name "A", its terminator 20 1B 6B, then the terminators of
// three empty fields, 1B 48 20, 05 05 05 and 05 05 05.
const Bytes kMinimal{0x41, 0x20, 0x1B, 0x6B, 0x1B, 0x48, 0x20, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05};

TEST(RetRecordTest, MinimalRecordReadsAndWritesBack) {
    const RetRecord record = Fnc_ReadRetData(kMinimal, 0);
    EXPECT_EQ(record.Name.text(), u"A");
    EXPECT_TRUE(record.Furigana.isEmpty());
    EXPECT_TRUE(record.BirthYear.isEmpty());
    EXPECT_TRUE(record.Text.isEmpty());
    EXPECT_EQ(record.NameEnd, kNameEnd);
    EXPECT_EQ(record.FuriganaEnd, kFuriganaEnd);
    EXPECT_EQ(record.BirthEnd, kBirthEnd);
    EXPECT_EQ(record.TextEnd, kTextEnd);

    // Starts at a value that no offset can have, so a write that fails to set it is noticed.
    std::int32_t textStart = -1;
    EXPECT_EQ(Fnc_PutRetData(record, textStart), kMinimal);
    // One byte of name and three terminators of three bytes: 1 + 3 + 3 + 3.
    EXPECT_EQ(textStart, 10);
}

TEST(RetRecordTest, ReadsAtTheOffsetAndIgnoresWhatFollows) {
    // Three bytes that belong to no record, which makes 3 the offset to read from.
    Bytes bytes{0xFF, 0xFF, 0xFF};
    const Bytes record = RecordBytes("Name", "Furi", "1534", "line 1\nline 2");
    bytes.insert(bytes.end(), record.begin(), record.end());
    bytes.insert(bytes.end(), {0x01, 0x02});
    const RetRecord parsed = Fnc_ReadRetData(bytes, 3);
    EXPECT_EQ(parsed.Name.text(), u"Name");
    EXPECT_EQ(parsed.Furigana.text(), u"Furi");
    EXPECT_EQ(parsed.BirthYear.text(), u"1534");
    EXPECT_EQ(parsed.Text.text(), u"line 1\nline 2");
}

// The text also shows that the first terminator wins: "ab" is the result and "cd" is left over.
// Its literal is split in two because \x05 would otherwise take the c and d as further hex digits.
TEST(RetRecordTest, ScansBytewiseThroughDoubleByteCharacters) {
    // 0x81 would take 0x20 as its trail byte in a character-wise scan.
    const Bytes bytes = RecordBytes("\x81", "", "",
                                    "ab\x05\x05\x05"
                                    "cd");
    const RetRecord record = Fnc_ReadRetData(bytes, 0);
    EXPECT_EQ(record.Name.bytes(), Bytes{0x81});
    EXPECT_EQ(record.Text.text(), u"ab");
}

struct BadRecord {
    const char* what;
    Bytes bytes;
    std::int32_t offset;
};

// Works on a copy, so the shared minimal record stays whole. The bytes must not be empty.
Bytes WithoutLastByte(Bytes bytes) {
    bytes.pop_back();
    return bytes;
}

// clang-format off
const std::array<BadRecord, 8> kBadRecords{{
    {"cut off in TextEnd",           WithoutLastByte(kMinimal),                  0},
    {"no name terminator",           {0x41, 0x42, 0x43, 0x44},                   0},
    {"empty name",                   RecordBytes("", "F", "B", "T"),             0},
    {"no furigana terminator",       {0x41, 0x20, 0x1B, 0x6B, 0x05, 0x05, 0x05}, 0},
    {"empty array",                  {},                                         0},
    {"negative offset",              kMinimal,                                  -1},
    {"offset past the end",          kMinimal,                                  13},
    {"offset in the last two bytes", kMinimal,                                  11},
}};
// clang-format on

class RetRecordFailureTest : public testing::TestWithParam<BadRecord> {};

// The cases include a name of no bytes, which is refused although its terminator is there, and the
// offsets 13, the size of the array, and 11, where too few bytes for a terminator remain.
TEST_P(RetRecordFailureTest, FailsWithAnIndexOutOfRange) {
    try {
        Fnc_ReadRetData(GetParam().bytes, GetParam().offset);
        // Reached only if the read did not throw. Another type of exception is not caught here and
        // fails the test as well.
        FAIL() << GetParam().what << " parsed";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.kind(), FailureKind::OutOfRange) << GetParam().what;
    }
}

INSTANTIATE_TEST_SUITE_P(Records, RetRecordFailureTest, testing::ValuesIn(kBadRecords));

// The counterpart of the cut-off case: the terminator fills the last three of 15 bytes, so the
// scan has to try the last position at which it still fits.
TEST(RetRecordTest, ATextEndOnTheLastBytesOfTheArrayIsFound) {
    Bytes bytes{0x00, 0x00};
    bytes.insert(bytes.end(), kMinimal.begin(), kMinimal.end());
    EXPECT_EQ(Fnc_ReadRetData(bytes, 2).Name.text(), u"A");
}

// Six bytes read as five characters, an asterisk and the surname; the first code, 0xEC8C or
// 0xEC8F, decides which. The same code after a surname is a character of its own, U+FEC8C.
struct SpecialCase {
    Bytes nameBytes;
    std::u16string name;
};

// clang-format off
const std::array<SpecialCase, 5> kSpecialCases{{
    {{0xEC, 0x8C, 0xEC, 0x8D, 0xEC, 0x8E},                           u"*朧月霞城"},
    {{0xEC, 0x8C, 0xEC, 0x8D, 0xEC, 0x8E, 'A', 'B', 'C', 'D', 'E',
      'F', 'G', 'H', 'I', 'J'},                                      u"*朧月霞城ABCDEFGHIJ"},
    {{0xEC, 0x8F, 0xEC, 0x8D, 0xEC, 0x8E, 'A'},                      u"*白露霜庵A"},
    {{0xEC, 0x8F, 0xEC, 0x8D, 0xEC, 0x8E, 0x82, 0xA0},               u"*白露霜庵あ"},
    {{0xEC, 0x8C, 0xEC, 0x8D, 0xEC, 0x8E, 0xEC, 0x8C},               u"*朧月霞城" +
                                                                     std::u16string(u"\U000FEC8C")},
}};
// clang-format on

class SpecialSurnameTest : public testing::TestWithParam<SpecialCase> {};

TEST_P(SpecialSurnameTest, ReadsAsTheSurnameAndWritesBackItsCodes) {
    const Bytes bytes = RecordBytes(GetParam().nameBytes, {}, {}, {});
    const RetRecord record = Fnc_ReadRetData(bytes, 0);
    EXPECT_EQ(record.Name.text(), GetParam().name);
    std::int32_t textStart = 0;
    EXPECT_EQ(Fnc_PutRetData(record, textStart), bytes);
}

INSTANTIATE_TEST_SUITE_P(Names, SpecialSurnameTest, testing::ValuesIn(kSpecialCases));

TEST(RetRecordTest, NearlySpecialCodesAreOrdinaryText) {
    // clang-format off
    const std::array<Bytes, 3> nearly{{
        {0xEC, 0x8C, 0xEC, 0x8D, 0xEC, 0x8F},  // third code different
        {0xEC, 0x8C, 0xEC, 0x8D},              // only two codes
        {0xEC, 0x8D, 0xEC, 0x8C, 0xEC, 0x8E},  // codes in another order
    }};
    // clang-format on
    for (const Bytes& name : nearly) {
        const Bytes bytes = RecordBytes(name, {}, {}, {});
        const RetRecord record = Fnc_ReadRetData(bytes, 0);
        EXPECT_FALSE(record.Name.text().starts_with(u'*'));
        // The codes must still be kept byte for byte, although they form no surname.
        EXPECT_EQ(record.Name.bytes(), name);
    }
}

TEST(RetRecordTest, OnlyTheExactFiveCharactersTakeTheSpecialForm) {
    std::int32_t textStart = 0;
    RetRecord record = Fnc_ReadRetData(kMinimal, 0);
    record.Name.setText(u"*朧月霞");
    const Bytes shortName = Fnc_PutRetData(record, textStart);
    // One asterisk and three kanji of two bytes make seven bytes, the ordinary encoding.
    EXPECT_EQ(Bytes(shortName.begin(), shortName.begin() + 7), record.Name.bytes());
    record.Name.setText(u"*白露霜庵");
    const Bytes exact = Fnc_PutRetData(record, textStart);
    // Six bytes of codes, then the name's terminator directly after them.
    EXPECT_EQ(Bytes(exact.begin(), exact.begin() + 9),
              (Bytes{0xEC, 0x8F, 0xEC, 0x8D, 0xEC, 0x8E, 0x20, 0x1B, 0x6B}));
    record.Name.setText(u"＊白露霜庵");  // a full-width asterisk
    // 0x81 is the lead byte of the full-width asterisk, so the name was encoded as ordinary text.
    EXPECT_EQ(Fnc_PutRetData(record, textStart)[0], 0x81);
}

TEST(RetRecordTest, TextStartCountsTheFirstThreeFieldsAndTerminators) {
    RetRecord record;
    record.Name.setText(u"武将");             // 4 bytes
    record.Furigana.setText(u"ﾌﾞｼｮｳ");        // 5 bytes
    record.BirthYear.setText(u"1534～1582");  // 10 bytes
    std::int32_t textStart = 0;
    // The start of the text has to be 28 for an empty text and for a long one, since only what
    // comes before it counts.
    for (const std::u16string_view text : {u"", u"長い列伝\n二行目"}) {
        record.Text.setText(text);
        const Bytes bytes = Fnc_PutRetData(record, textStart);
        EXPECT_EQ(textStart, 4 + 3 + 5 + 3 + 10 + 3);
        // The record was never read from bytes, so this also shows that a new record already
        // carries usable terminators.
        EXPECT_EQ(Fnc_ReadRetData(bytes, 0), record);
    }
}

}  // namespace
