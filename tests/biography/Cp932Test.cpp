#include "biography/Cp932.h"

#include <gtest/gtest.h>

#include <array>

namespace {

QString Decode(const Bytes& bytes) {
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
    EXPECT_EQ(Decode(c.bytes), QString(QChar(c.expected)));
    EXPECT_EQ(UnicodeToCp932(QString(QChar(c.expected))), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Codes, Cp932DecodeTest, testing::ValuesIn(kDecodeCases));

struct EncodeCase {
    QString text;
    Bytes expected;
};

// clang-format off
const std::array<EncodeCase, 7> kEncodeCases{{
    {QString(QChar(0x7E8A)),             {0xFA, 0x5C}},  // IBM spelling preferred over 0xED40
    {QString(QChar(0x2252)),             {0x81, 0xE0}},  // not the NEC 0x8790
    {QStringLiteral("©"),                {'?'}},
    {QString(QChar(0xD800)) + u'A',      {'?', 'A'}},    // a lone surrogate
    {QString(QChar(0xDC00)),             {'?'}},
    {QString::fromUcs4(U"\U0001F600"),   {'?'}},
    {QString(),                          {}},
}};
// clang-format on

class Cp932EncodeTest : public testing::TestWithParam<EncodeCase> {};

TEST_P(Cp932EncodeTest, GivesTheBytesOrAQuestionMark) {
    EXPECT_EQ(UnicodeToCp932(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, Cp932EncodeTest, testing::ValuesIn(kEncodeCases));

TEST(Cp932Test, AppendKeepsWhatIsAlreadyThere) {
    Bytes out{0x01};
    AppendCp932(QStringLiteral("あA"), out);
    EXPECT_EQ(out, (Bytes{0x01, 0x82, 0xA0, 'A'}));
}

TEST(Cp932Test, EveryOneAndTwoByteSequenceSurvivesARoundTrip) {
    for (unsigned byte = 0; byte < 256; ++byte) {
        const Bytes single{static_cast<std::uint8_t>(byte)};
        ASSERT_EQ(UnicodeToCp932(Decode(single)), single) << "byte " << byte;
    }
    for (unsigned code = 0; code < 0x10000; ++code) {
        const Bytes pair{static_cast<std::uint8_t>(code >> 8), static_cast<std::uint8_t>(code)};
        ASSERT_EQ(UnicodeToCp932(Decode(pair)), pair) << "code " << std::hex << code;
    }
}

// Bytes that code page 932 does not define, or spells twice, inside ordinary text.
// clang-format off
const std::array<Bytes, 12> kOddBytes{{
    {0x85, 0x40}, {0x86, 0x9F}, {0xEB, 0x40}, {0xEC, 0x8C}, {0xEF, 0xFC},  // undefined rows
    {0x80}, {0xA0}, {0xFD, 0xFE, 0xFF},                                    // undefined singles
    {0x81, 0x0A},                                                          // a lead without trail
    {0x87, 0x90}, {0xED, 0x40}, {0xEE, 0xEC},                              // second spellings
}};
// clang-format on

class Cp932OddBytesTest : public testing::TestWithParam<Bytes> {};

TEST_P(Cp932OddBytesTest, SurviveAnEditElsewhereInTheSameText) {
    // あ … い, then あ replaced by う.
    Bytes bytes{0x82, 0xA0};
    bytes.insert(bytes.end(), GetParam().begin(), GetParam().end());
    bytes.insert(bytes.end(), {0x82, 0xA2});
    QString text = Decode(bytes);
    ASSERT_EQ(UnicodeToCp932(text), bytes);
    text[0] = QChar(u'う');
    bytes[1] = 0xA4;
    EXPECT_EQ(UnicodeToCp932(text), bytes);
}

TEST_P(Cp932OddBytesTest, SurviveAtTheEndOfTheText) {
    Bytes bytes{'A'};
    bytes.insert(bytes.end(), GetParam().begin(), GetParam().end());
    bytes.push_back(0x81);  // a lead byte cut off by the end
    EXPECT_EQ(UnicodeToCp932(Decode(bytes)), bytes);
}

INSTANTIATE_TEST_SUITE_P(Sequences, Cp932OddBytesTest, testing::ValuesIn(kOddBytes));

}  // namespace

namespace {

struct UnstorableCase {
    const char* what;
    QString text;
    std::optional<QString> expected;
};

// clang-format off
const std::array<UnstorableCase, 8> kUnstorableCases{{
    {"plain text",                  QStringLiteral("森鴎外 ｱ ~?"),                       std::nullopt},
    {"empty",                       QString(),                                           std::nullopt},
    {"a BMP character",             QStringLiteral("森鷗外©"),                           QStringLiteral("鷗")},
    {"a pair kept whole",           QString::fromUcs4(U"a\U0001F600b"),                  QString::fromUcs4(U"\U0001F600")},
    {"a lone high surrogate",       QString(QChar(0xD800)) + u'A',                       QString(QChar(0xD800))},
    {"a lone low surrogate",        QStringLiteral("A") + QChar(0xDC00),                 QString(QChar(0xDC00))},
    {"escapes of stored bytes",     QString::fromUcs4(U"\U000F0080\U000FEB40\U000F00FF"), std::nullopt},
    {"plane 15 but no stored byte", QString::fromUcs4(U"\U000F4041"),                    QString::fromUcs4(U"\U000F4041")},
}};
// clang-format on

class FirstUnstorableTest : public testing::TestWithParam<UnstorableCase> {};

TEST_P(FirstUnstorableTest, NamesTheFirstCharacterThatWouldBecomeAQuestionMark) {
    EXPECT_EQ(FirstUnstorableCharacter(GetParam().text), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Texts, FirstUnstorableTest, testing::ValuesIn(kUnstorableCases));

}  // namespace
