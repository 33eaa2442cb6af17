/*
 * Runs one table of texts through the three treatments of control characters: a visible escape for
 * display, a replacement for file names and a refusal for names. Control characters are those
 * below the space and those from U+007F to U+009F. A text without any must pass through unchanged
 * and unrefused.
 */
#include "biography/ControlCharacters.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct ControlCase {
    const char* what;
    // A string object and not a pointer, because a text may hold U+0000, where a pointer would end
    // it.
    std::u16string text;
    // Two upper-case hex digits per control character. A backslash already in the text is not
    // doubled, so the escaped form cannot be turned back reliably.
    std::u16string escaped;
    // One underscore for each control character, so the length stays the same.
    std::u16string fileName;
    // Null when the text is accepted; otherwise the message names the first control character,
    // U+0000 for NUL and LF together.
    const char16_t* refusal;
};

// clang-format off
const std::array<ControlCase, 9> kCases{{
    {"no control",        u"織田信長",         u"織田信長",                 u"織田信長",         nullptr},
    {"empty",             std::u16string(),                          std::u16string(),                                  std::u16string(),                          nullptr},
    {"tab",               u"a\tb",             u"a\\x09b",                  u"a_b",              u"制御文字 (U+0009) は名前に使えません。"},
    {"escape sequence",   u"a\x1b[31mb",       u"a\\x1B[31mb",              u"a_[31mb",          u"制御文字 (U+001B) は名前に使えません。"},
    {"NUL and LF",        std::u16string(1, char16_t{0}) + u"x\n",         u"\\x00x\\x0A",              u"_x_",              u"制御文字 (U+0000) は名前に使えません。"},
    {"DEL",               u"a\x7f",            u"a\\x7F",                   u"a_",               u"制御文字 (U+007F) は名前に使えません。"},
    {"C1 ends",           u"\u0080\u009f",           u"\\x80\\x9F",               u"__",               u"制御文字 (U+0080) は名前に使えません。"},
    // The neighbours of the ranges are ordinary characters.
    {"space, ~, NBSP",    u" ~\u00a0",               u" ~\u00a0",                       u" ~\u00a0",               nullptr},
    {"backslash x kept",  u"\\x41",            u"\\x41",                    u"\\x41",            nullptr},
}};
// clang-format on

class ControlCharacters : public testing::TestWithParam<ControlCase> {};

TEST_P(ControlCharacters, EscapedReplacedAndRefused) {
    const ControlCase& c = GetParam();
    EXPECT_EQ(EscapeControlCharacters(c.text), c.escaped) << c.what;
    EXPECT_EQ(ReplaceControlCharactersForFileName(c.text), c.fileName) << c.what;
    const std::optional<std::u16string> refusal = ControlCharacterRefusal(c.text);
    if (c.refusal) {
        ASSERT_TRUE(refusal) << c.what;
        EXPECT_EQ(*refusal, c.refusal) << c.what;
    } else {
        EXPECT_FALSE(refusal) << c.what;
        EXPECT_FALSE(FirstControlCharacter(c.text)) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ControlCharacters, testing::ValuesIn(kCases));

}  // namespace
