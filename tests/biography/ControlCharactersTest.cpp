/*
 * Feeds each text of one table to the escaping, the message escaping, the file name replacement
 * and the refusal, so that a row shows side by side how the four treat the same characters. They
 * draw their lines differently: tab, ESC, DEL and the C1 characters are escaped, replaced and
 * refused, while direction marks are escaped but stay in file names and are not refused.
 */
#include "biography/ControlCharacters.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct ControlCase {
    const char* what;
    std::u16string text;
    std::u16string escaped;
    // LF stays, and CR stays just where LF follows it: in "a CR LF b CR c" the pair is kept and
    // the lone CR becomes \x0D.
    std::u16string inMessage;  // with its line breaks kept
    // One underscore stands for each control character, so CR LF gives two.
    std::u16string fileName;
    // Null where the text is accepted as a name. Otherwise the message names the first control
    // character alone: NUL, x, LF reports U+0000.
    const char16_t* refusal;
};

// Direction marks and C1 controls used to reach the terminal raw in refusals: a crafted cell
// could reorder how its own refusal reads.
// clang-format off
const std::array<ControlCase, 15> kCases{{
    {"no control",        u"織田信長",       u"織田信長",           u"織田信長",         u"織田信長",   nullptr},
    {"empty",             {},                {},                    {},                  {},            nullptr},
    {"tab",               u"a\tb",           u"a\\x09b",            u"a\\x09b",          u"a_b",        u"制御文字 (U+0009) は名前に使えません。"},
    {"escape sequence",   u"a\x1b[31mb",     u"a\\x1B[31mb",        u"a\\x1B[31mb",      u"a_[31mb",    u"制御文字 (U+001B) は名前に使えません。"},
    {"NUL and LF",        std::u16string(1, char16_t{0}) + u"x\n",
                          u"\\x00x\\x0A",        u"\\x00x\n",          u"_x_",        u"制御文字 (U+0000) は名前に使えません。"},
    {"CR LF, lone CR",    u"a\r\nb\rc",        u"a\\x0D\\x0Ab\\x0Dc", u"a\r\nb\\x0Dc",     u"a__b_c",     u"制御文字 (U+000D) は名前に使えません。"},
    {"CR at the end",     u"a\r",            u"a\\x0D",             u"a\\x0D",           u"a_",         u"制御文字 (U+000D) は名前に使えません。"},
    {"DEL",               u"a\x7f",          u"a\\x7F",             u"a\\x7F",           u"a_",         u"制御文字 (U+007F) は名前に使えません。"},
    {"C1 ends",           u"\u0080\u009f",   u"\\x80\\x9F",         u"\\x80\\x9F",       u"__",         u"制御文字 (U+0080) は名前に使えません。"},
    {"C1 NEL and CSI",    u"\u0085\u009b",   u"\\x85\\x9B",         u"\\x85\\x9B",       u"__",         u"制御文字 (U+0085) は名前に使えません。"},
    {"right-to-left override", u"a\u202eb", u"a\\u202Eb",          u"a\\u202Eb",        u"a\u202eb",   nullptr},
    {"embeddings, isolates, marks",
     u"\u202a\u202d\u2066\u2069\u200e\u200f\u061c",
     u"\\u202A\\u202D\\u2066\\u2069\\u200E\\u200F\\u061C",
     u"\\u202A\\u202D\\u2066\\u2069\\u200E\\u200F\\u061C",
     u"\u202a\u202d\u2066\u2069\u200e\u200f\u061c", nullptr},
    // The neighbours of the ranges are ordinary characters.
    {"space, ~, NBSP",    u" ~\u00a0",        u" ~\u00a0",           u" ~\u00a0",         u" ~\u00a0",   nullptr},
    {"beside the marks",  u"\u200d\u2029\u202f\u2065\u206a",
                          u"\u200d\u2029\u202f\u2065\u206a", u"\u200d\u2029\u202f\u2065\u206a",
                          u"\u200d\u2029\u202f\u2065\u206a", nullptr},
    {"backslash x kept",  u"\\x41",          u"\\x41",              u"\\x41",            u"\\x41",     nullptr},
}};
// clang-format on

class ControlCharacters : public testing::TestWithParam<ControlCase> {};

TEST_P(ControlCharacters, EscapedReplacedAndRefused) {
    const ControlCase& c = GetParam();
    EXPECT_EQ(EscapeControlCharacters(c.text), c.escaped) << c.what;
    EXPECT_EQ(EscapeControlCharactersKeepingLineBreaks(c.text), c.inMessage) << c.what;
    EXPECT_EQ(ReplaceControlCharactersForFileName(c.text), c.fileName) << c.what;
    const std::optional<std::u16string> refusal = ControlCharacterRefusal(c.text);
    if (c.refusal) {
        // Fatal on failure, because the next line dereferences the optional.
        ASSERT_TRUE(refusal) << c.what;
        EXPECT_EQ(*refusal, c.refusal) << c.what;
    } else {
        EXPECT_FALSE(refusal) << c.what;
        // The direction marks come through here as well: escaped above, yet not counted as control
        // characters.
        EXPECT_FALSE(FirstControlCharacter(c.text)) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ControlCharacters, testing::ValuesIn(kCases));

}  // namespace
