#include "biography/Cp932.h"
#include "common/Utf16.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

std::u16string Decode(const Bytes& bytes) {
    return Cp932ToUnicode(bytes.data(), bytes.size());
}

struct DecodeCase {
    Bytes bytes;
    char16_t expected;
};

// clang-format off
const std::array<DecodeCase, 10> kDecodeCases{{
    {{0x81, 0x60}, u'\uFF5E'},  // wave dash as the Windows table has it
    {{0x5C},       u'\\'},      // a backslash, not a yen sign
    {{0x7E},       u'~'},
    {{0x0A},       u'\n'},
    {{0x00},       u'\0'},
    {{0xB1},       u'\uFF71'},  // half-width katakana
    {{0x81, 0xE0}, u'\u2252'},
    {{0x87, 0x40}, u'\u2460'},  // NEC row 13
    {{0xFA, 0x40}, u'\u2170'},  // IBM extension
    {{0xF0, 0x40}, u'\uE000'},  // user-defined area
}};
// clang-format on

class Cp932DecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(Cp932DecodeTest, GivesTheWindowsCharacterThatEncodesBack) {
    const DecodeCase& c = GetParam();
    EXPECT_EQ(Decode(c.bytes), std::u16string(1, c.expected));
    EXPECT_EQ(UnicodeToCp932(std::u16string(1, c.expected)), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Codes, Cp932DecodeTest, testing::ValuesIn(kDecodeCases));

struct EncodeCase {
    std::u16string text;
    Bytes expected;
};

// clang-format off
const std::array<EncodeCase, 7> kEncodeCases{{
    {std::u16string(1, char16_t{0x7E8A}),             {0xFA, 0x5C}},  // IBM spelling preferred over 0xED40
    {std::u16string(1, char16_t{0x2252}),             {0x81, 0xE0}},  // not the NEC 0x8790
    {u"©",                {'?'}},
    {std::u16string(1, char16_t{0xD800}) + u'A',      {'?', 'A'}},    // a lone surrogate
    {std::u16string(1, char16_t{0xDC00}),             {'?'}},
    {std::u16string(u"\U0001F600"),   {'?'}},
    {std::u16string(),                          {}},
}};
// clang-format on

class Cp932EncodeTest : public testing::TestWithParam<EncodeCase> {};

TEST_P(Cp932EncodeTest, GivesTheBytesOrAQuestionMark) {
    EXPECT_EQ(UnicodeToCp932(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, Cp932EncodeTest, testing::ValuesIn(kEncodeCases));

TEST(Cp932Test, AppendKeepsWhatIsAlreadyThere) {
    Bytes out{0x01};
    AppendCp932(u"あA", out);
    EXPECT_EQ(out, (Bytes{0x01, 0x82, 0xA0, 'A'}));
}

bool HoldsAnEscape(const std::u16string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char16_t c) { return IsHighSurrogate(c) || IsLowSurrogate(c); });
}

// Every code reads as a character that encodes to itself or to the other spelling of that
// character; bytes that decode to nothing come back exactly.
TEST(Cp932Test, EveryOneAndTwoByteSequenceComesBackAsItselfOrItsWindowsSpelling) {
    for (unsigned byte = 0; byte < 256; ++byte) {
        const Bytes single{static_cast<std::uint8_t>(byte)};
        ASSERT_EQ(UnicodeToCp932(Decode(single)), single) << "byte " << byte;
    }
    int secondSpellings = 0;
    for (unsigned code = 0; code < 0x10000; ++code) {
        const Bytes pair{static_cast<std::uint8_t>(code >> 8), static_cast<std::uint8_t>(code)};
        const std::u16string text = Decode(pair);
        const Bytes encoded = UnicodeToCp932(text);
        ASSERT_EQ(Decode(encoded), text) << "code " << std::hex << code;
        if (HoldsAnEscape(text)) {
            ASSERT_EQ(encoded, pair) << "code " << std::hex << code;
        }
        if (encoded != pair) ++secondSpellings;
    }
    // The NEC-selected IBM rows, the row-13 duplicates and the IBM duplicates of row 13.
    EXPECT_GT(secondSpellings, 300);
}

// Two-byte codes that Windows reads as a character but writes back as another code.
// clang-format off
const std::array<DecodeCase, 5> kSecondSpellings{{
    {{0xED, 0x40}, u'\u7E8A'},  // 纊, written 0xFA5C
    {{0xEE, 0xEF}, u'\u2170'},  // ⅰ, written 0xFA40
    {{0x87, 0x90}, u'\u2252'},  // ≒, written 0x81E0
    {{0xFA, 0x4A}, u'\u2160'},  // Ⅰ, written 0x8754
    {{0xFA, 0x54}, u'\uFFE2'},  // ￢, written 0x81CA
}};
// clang-format on

class Cp932SecondSpellingTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(Cp932SecondSpellingTest, ShowsItsCharacter) {
    EXPECT_EQ(Decode(GetParam().bytes), std::u16string(1, GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Codes, Cp932SecondSpellingTest, testing::ValuesIn(kSecondSpellings));

// Bytes that code page 932 does not define, or spells twice, inside ordinary text.
// clang-format off
const std::array<Bytes, 12> kOddBytes{{
    {0x85, 0x40}, {0x86, 0x9F}, {0xEB, 0x40}, {0xEC, 0x8C}, {0xEF, 0xFC},  // undefined rows
    {0x80}, {0xA0}, {0xFD, 0xFE, 0xFF},                                    // undefined singles
    {0x81, 0x0A},                                                          // a lead without trail
    {0x87, 0x90}, {0xED, 0x40}, {0xEE, 0xEC},                              // second spellings
}};
// clang-format on

Bytes Edited(const Bytes& stored, const std::u16string& text) {
    Bytes out{0x01};
    AppendCp932Edit(stored.data(), stored.size(), text, out);
    return Bytes(out.begin() + 1, out.end());
}

class Cp932OddBytesTest : public testing::TestWithParam<Bytes> {};

TEST_P(Cp932OddBytesTest, SurviveAnEditElsewhereInTheSameText) {
    // あ … い, then あ replaced by う, then ええ appended.
    Bytes bytes{0x82, 0xA0};
    bytes.insert(bytes.end(), GetParam().begin(), GetParam().end());
    bytes.insert(bytes.end(), {0x82, 0xA2});
    std::u16string text = Decode(bytes);
    text[0] = u'う';
    Bytes expected = bytes;
    expected[1] = 0xA4;
    const Bytes edited = Edited(bytes, text);
    EXPECT_EQ(edited, expected);
    expected.insert(expected.end(), {0x82, 0xA6, 0x82, 0xA6});
    EXPECT_EQ(Edited(edited, text + u"ええ"), expected);
}

TEST_P(Cp932OddBytesTest, SurviveAtTheEndOfTheText) {
    Bytes bytes{'A'};
    bytes.insert(bytes.end(), GetParam().begin(), GetParam().end());
    bytes.push_back(0x81);  // a lead byte cut off by the end
    std::u16string text = Decode(bytes);
    text[0] = u'B';
    Bytes expected = bytes;
    expected[0] = 'B';
    EXPECT_EQ(Edited(bytes, text), expected);
}

INSTANTIATE_TEST_SUITE_P(Sequences, Cp932OddBytesTest, testing::ValuesIn(kOddBytes));

}  // namespace

namespace {

struct EditCase {
    const char* what;
    Bytes stored;
    std::u16string text;
    Bytes expected;
};

// 纊 is stored as 0xED40 and typed as 0xFA5C. U+F0080 stands for the byte 0x80, U+F0081 for
// 0x81 (the same high surrogate) and U+F8480 for the code 0x8480 (the same low surrogate).
// clang-format off
const std::array<EditCase, 11> kEditCases{{
    {"insert in the middle",       {0xED, 0x40, 0xED, 0x40},      u"纊あ纊", {0xED, 0x40, 0x82, 0xA0, 0xED, 0x40}},
    {"delete in the middle",       {0xED, 0x40, 'a', 0xED, 0x40}, u"纊纊",   {0xED, 0x40, 0xED, 0x40}},
    {"replace in the middle",      {0xED, 0x40, 'a', 0xED, 0x40}, u"纊bc纊", {0xED, 0x40, 'b', 'c', 0xED, 0x40}},
    {"append",                     {0xED, 0x40},                  u"纊纊",   {0xED, 0x40, 0xFA, 0x5C}},
    {"prepend",                    {0xED, 0x40},                  u"あ纊",   {0x82, 0xA0, 0xED, 0x40}},
    {"replace everything",         {0xED, 0x40},                  u"黑",     {0xFC, 0x4B}},
    {"into an empty text",         {},                            u"纊≒Ⅰ",   {0xFA, 0x5C, 0x81, 0xE0, 0x87, 0x54}},
    {"clear",                      {0xED, 0x40},                  std::u16string(),                {}},
    {"unchanged",                  {0xED, 0x40, 0x85, 0x40},      u"纊\U000F8540",    {0xED, 0x40, 0x85, 0x40}},
    {"a start that splits a pair", {0x80, 'x'},                   u"\U000F0081x",     {0x81, 'x'}},
    {"an end that splits a pair",  {'x', 0x80},                   u"x\U000F8480",     {'x', 0x84, 0x80}},
}};
// clang-format on

class Cp932EditTest : public testing::TestWithParam<EditCase> {};

TEST_P(Cp932EditTest, KeepsTheStoredBytesOutsideTheChange) {
    const EditCase& c = GetParam();
    Bytes out{0x01};
    AppendCp932Edit(c.stored.data(), c.stored.size(), c.text, out);
    EXPECT_EQ(out.front(), 0x01) << c.what;
    EXPECT_EQ(Bytes(out.begin() + 1, out.end()), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Edits, Cp932EditTest, testing::ValuesIn(kEditCases));

}  // namespace

namespace {

struct UnstorableCase {
    const char* what;
    std::u16string text;
    std::optional<std::u16string> expected;
};

// clang-format off
const std::array<UnstorableCase, 8> kUnstorableCases{{
    {"plain text",                  u"森鴎外 ｱ ~?",                       std::nullopt},
    {"empty",                       std::u16string(),                                           std::nullopt},
    {"a BMP character",             u"森鷗外©",                           u"鷗"},
    {"a pair kept whole",           std::u16string(u"a\U0001F600b"),                  std::u16string(u"\U0001F600")},
    {"a lone high surrogate",       std::u16string(1, char16_t{0xD800}) + u'A',                       std::u16string(1, char16_t{0xD800})},
    {"a lone low surrogate",        u"A" + std::u16string(1, char16_t{0xDC00}),                 std::u16string(1, char16_t{0xDC00})},
    {"escapes of stored bytes",     std::u16string(u"\U000F0080\U000FEB40\U000F00FF"), std::nullopt},
    {"plane 15 but no stored byte", std::u16string(u"\U000F4041"),                    std::u16string(u"\U000F4041")},
}};
// clang-format on

class FirstUnstorableTest : public testing::TestWithParam<UnstorableCase> {};

TEST_P(FirstUnstorableTest, NamesTheFirstCharacterThatWouldBecomeAQuestionMark) {
    EXPECT_EQ(FirstUnstorableCharacter(GetParam().text), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Texts, FirstUnstorableTest, testing::ValuesIn(kUnstorableCases));

}  // namespace
