#include "biography/ControlCharacters.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct ControlCase {
    const char* what;
    QString text;
    QString escaped;
    QString fileName;
    const char* refusal;
};

// clang-format off
const std::array<ControlCase, 9> kCases{{
    {"no control",        QStringLiteral("織田信長"),         QStringLiteral("織田信長"),                 QStringLiteral("織田信長"),         nullptr},
    {"empty",             QString(),                          QString(),                                  QString(),                          nullptr},
    {"tab",               QStringLiteral("a\tb"),             QStringLiteral("a\\x09b"),                  QStringLiteral("a_b"),              "制御文字 (U+0009) は名前に使えません。"},
    {"escape sequence",   QStringLiteral("a\x1b[31mb"),       QStringLiteral("a\\x1B[31mb"),              QStringLiteral("a_[31mb"),          "制御文字 (U+001B) は名前に使えません。"},
    {"NUL and LF",        QString(QChar(0)) + QStringLiteral("x\n"),         QStringLiteral("\\x00x\\x0A"),              QStringLiteral("_x_"),              "制御文字 (U+0000) は名前に使えません。"},
    {"DEL",               QStringLiteral("a\x7f"),            QStringLiteral("a\\x7F"),                   QStringLiteral("a_"),               "制御文字 (U+007F) は名前に使えません。"},
    {"C1 ends",           QStringLiteral("\u0080\u009f"),           QStringLiteral("\\x80\\x9F"),               QStringLiteral("__"),               "制御文字 (U+0080) は名前に使えません。"},
    // The neighbours of the ranges are ordinary characters.
    {"space, ~, NBSP",    QStringLiteral(" ~\u00a0"),               QStringLiteral(" ~\u00a0"),                       QStringLiteral(" ~\u00a0"),               nullptr},
    {"backslash x kept",  QStringLiteral("\\x41"),            QStringLiteral("\\x41"),                    QStringLiteral("\\x41"),            nullptr},
}};
// clang-format on

class ControlCharacters : public testing::TestWithParam<ControlCase> {};

TEST_P(ControlCharacters, EscapedReplacedAndRefused) {
    const ControlCase& c = GetParam();
    EXPECT_EQ(EscapeControlCharacters(c.text), c.escaped) << c.what;
    EXPECT_EQ(ReplaceControlCharactersForFileName(c.text), c.fileName) << c.what;
    const std::optional<QString> refusal = ControlCharacterRefusal(c.text);
    if (c.refusal) {
        ASSERT_TRUE(refusal) << c.what;
        EXPECT_EQ(*refusal, QString::fromUtf8(c.refusal)) << c.what;
    } else {
        EXPECT_FALSE(refusal) << c.what;
        EXPECT_FALSE(FirstControlCharacter(c.text)) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ControlCharacters, testing::ValuesIn(kCases));

}  // namespace
