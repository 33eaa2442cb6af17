#include "biography/Cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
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

bool HoldsAnEscape(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); });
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
        const QString text = Decode(pair);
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
    EXPECT_EQ(Decode(GetParam().bytes), QString(QChar(GetParam().expected)));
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

Bytes Edited(const Bytes& stored, const QString& text) {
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
    QString text = Decode(bytes);
    text[0] = QChar(u'う');
    Bytes expected = bytes;
    expected[1] = 0xA4;
    const Bytes edited = Edited(bytes, text);
    EXPECT_EQ(edited, expected);
    expected.insert(expected.end(), {0x82, 0xA6, 0x82, 0xA6});
    EXPECT_EQ(Edited(edited, text + QStringLiteral("ええ")), expected);
}

TEST_P(Cp932OddBytesTest, SurviveAtTheEndOfTheText) {
    Bytes bytes{'A'};
    bytes.insert(bytes.end(), GetParam().begin(), GetParam().end());
    bytes.push_back(0x81);  // a lead byte cut off by the end
    QString text = Decode(bytes);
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
    QString text;
    Bytes expected;
};

QString Ucs4(const char32_t* text) {
    return QString::fromUcs4(text);
}

// 纊 is stored as 0xED40 and typed as 0xFA5C. U+F0080 stands for the byte 0x80, U+F0081 for
// 0x81 (the same high surrogate) and U+F8480 for the code 0x8480 (the same low surrogate).
// clang-format off
const std::array<EditCase, 11> kEditCases{{
    {"insert in the middle",       {0xED, 0x40, 0xED, 0x40},      QStringLiteral("纊あ纊"), {0xED, 0x40, 0x82, 0xA0, 0xED, 0x40}},
    {"delete in the middle",       {0xED, 0x40, 'a', 0xED, 0x40}, QStringLiteral("纊纊"),   {0xED, 0x40, 0xED, 0x40}},
    {"replace in the middle",      {0xED, 0x40, 'a', 0xED, 0x40}, QStringLiteral("纊bc纊"), {0xED, 0x40, 'b', 'c', 0xED, 0x40}},
    {"append",                     {0xED, 0x40},                  QStringLiteral("纊纊"),   {0xED, 0x40, 0xFA, 0x5C}},
    {"prepend",                    {0xED, 0x40},                  QStringLiteral("あ纊"),   {0x82, 0xA0, 0xED, 0x40}},
    {"replace everything",         {0xED, 0x40},                  QStringLiteral("黑"),     {0xFC, 0x4B}},
    {"into an empty text",         {},                            QStringLiteral("纊≒Ⅰ"),   {0xFA, 0x5C, 0x81, 0xE0, 0x87, 0x54}},
    {"clear",                      {0xED, 0x40},                  QString(),                {}},
    {"unchanged",                  {0xED, 0x40, 0x85, 0x40},      Ucs4(U"纊\U000F8540"),    {0xED, 0x40, 0x85, 0x40}},
    {"a start that splits a pair", {0x80, 'x'},                   Ucs4(U"\U000F0081x"),     {0x81, 'x'}},
    {"an end that splits a pair",  {'x', 0x80},                   Ucs4(U"x\U000F8480"),     {'x', 0x84, 0x80}},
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
