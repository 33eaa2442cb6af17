#include "common/Utf8.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct Utf8Case {
    const char* name;
    QByteArray bytes;
    std::optional<QString> text;
};

// clang-format off
const std::array<Utf8Case, 16> kCases{{
    {"Ascii",            "a,\r\n\"",            QStringLiteral("a,\r\n\"")},
    {"TwoBytes",         "\xC2\xA0\xDF\xBF",    QString(QChar(0xA0)) + QChar(0x7FF)},
    {"ThreeBytes",       "\xE7\x95\xAA\xEF\xBB\xBF", QStringLiteral("番\uFEFF")},
    {"FourBytes",        "\xF0\x9F\x98\x80",    QString::fromUcs4(U"\U0001F600")},
    {"Highest",          "\xF4\x8F\xBF\xBF",    QString::fromUcs4(U"\U0010FFFF")},
    {"Empty",            "",                    QString()},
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

}  // namespace
