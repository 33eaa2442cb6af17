/*
 * Checks three conversions: strict decoding, which gives no value at all for malformed input;
 * encoding, which replaces lone surrogates; and lenient decoding, which replaces broken sequences.
 * Tables cover the edges of the encoding, and a loop carries every character through encoding and
 * strict decoding.
 */
#include "common/Utf8.h"

#include "common/Utf16.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct Utf8Case {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    // A view made from a literal ends at the first zero byte, so an embedded NUL would cut a case
    // short.
    std::string_view bytes;
    // No value means that the input is refused, which differs from the empty string that empty
    // input gives.
    std::optional<std::u16string> text;
};

// clang-format off
const std::array<Utf8Case, 16> kCases{{
    {"Ascii",            "a,\r\n\"",            u"a,\r\n\""},
    {"TwoBytes",         "\xC2\xA0\xDF\xBF",    u"\u00A0\u07FF"},
    {"ThreeBytes",       "\xE7\x95\xAA\xEF\xBB\xBF", u"番\uFEFF"},
    {"FourBytes",        "\xF0\x9F\x98\x80",    std::u16string(u"\U0001F600")},
    {"Highest",          "\xF4\x8F\xBF\xBF",    std::u16string(u"\U0010FFFF")},
    {"Empty",            "",                    std::u16string()},
    {"StrayContinuation","a\x80",               std::nullopt},
    {"OverlongTwo",      "\xC0\xAF",            std::nullopt},
    {"OverlongThree",    "\xE0\x80\xAF",        std::nullopt},
    {"OverlongFour",     "\xF0\x8F\xBF\xBF",    std::nullopt},
    {"Surrogate",        "\xED\xA0\x80",        std::nullopt},
    {"AboveUnicode",     "\xF4\x90\x80\x80",    std::nullopt},
    {"LeadF5",           "\xF5\x80\x80\x80",    std::nullopt},
    {"CutOff",           "\xE7\x95",            std::nullopt},
    {"MissingTrail",     "\xE7\x95" "a",        std::nullopt},
    {"ShiftJis",         "\x94\xD4\x8D\x86",    std::nullopt},
}};
// clang-format on

class Utf8Test : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, DecodesStrictUtf8Only) {
    EXPECT_EQ(DecodeUtf8(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Bytes, Utf8Test, testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Utf8Test, EveryCharacterComesBackAsItself) {
    for (char32_t character = 0; character < 0x110000; ++character) {
        // Surrogates are not characters: alone they encode to the replacement character and would
        // not come back.
        if (character >= 0xD800 && character <= 0xDFFF) continue;
        std::u16string text;
        if (character < 0x10000) {
            text.push_back(static_cast<char16_t>(character));
        } else {
            // Above U+FFFF two units are needed: U+1F600 becomes D83D DE00.
            text.push_back(HighSurrogateOf(character));
            text.push_back(LowSurrogateOf(character));
        }
        // A fatal check, so that a general error stops at the first character instead of reporting
        // over a million.
        ASSERT_EQ(DecodeUtf8(ToUtf8(text)), text) << static_cast<unsigned>(character);
    }
}

struct EncodeCase {
    std::u16string text;
    std::string_view utf8;
};

// clang-format off
const std::array<EncodeCase, 5> kEncodeCases{{
    {u"a番\U0001F600",                        "a\xE7\x95\xAA\xF0\x9F\x98\x80"},
    {std::u16string(1, char16_t{0xD800}) + u"a", "\xEF\xBF\xBD" "a"},  // a lone high surrogate
    {u"a" + std::u16string(1, char16_t{0xDC00}), "a\xEF\xBF\xBD"},     // a lone low surrogate
    {std::u16string(2, char16_t{0xDC00}),        "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {u"",                                        ""},
}};
// clang-format on

TEST(Utf8Test, SurrogatesWithoutTheirPartnerBecomeTheReplacementCharacter) {
    for (const EncodeCase& c : kEncodeCases) EXPECT_EQ(ToUtf8(c.text), c.utf8);
}

// The cut-off E7 95 gives one replacement, not two. The literals are split because b and c are hex
// digits and would extend the escapes before them.
TEST(Utf8Test, ReplacingDecodingPutsOneReplacementForEachBrokenSequence) {
    EXPECT_EQ(DecodeUtf8Replacing("a\x80"
                                  "b\xE7\x95"
                                  "c\xF0\x9F\x98\x80"),
              u"a\uFFFDb\uFFFDc\U0001F600");
}

}  // namespace
