// The biography between the record's LF and the Windows box's CR LF.
#include <gtest/gtest.h>

#include <array>

#include "windows/BoxText.h"

namespace {

struct BoxTextCase {
    const char16_t* stored;
    const wchar_t* shown;
};

// clang-format off
constexpr std::array<BoxTextCase, 5> kBoxTextCases = {{
    {u"",                 L""},
    {u"一行",             L"一行"},
    {u"一\n二",           L"一\r\n二"},
    {u"\n\n末尾\n",       L"\r\n\r\n末尾\r\n"},
    {u"␍ のまま\n",       L"␍ のまま\r\n"},
}};
// clang-format on

class BoxTextTest : public testing::TestWithParam<BoxTextCase> {};

TEST_P(BoxTextTest, ShowsEachLineBreakAsCrLfAndStoresItBackAsLf) {
    EXPECT_EQ(WithCrLf(GetParam().stored), GetParam().shown);
    EXPECT_EQ(WithoutCrLf(GetParam().shown), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Texts, BoxTextTest, testing::ValuesIn(kBoxTextCases));

// A CR without its LF (typed by no one, but pasted) is kept, not dropped.
TEST(BoxTextLoneCrTest, KeepsACrThatNoLfFollows) {
    EXPECT_EQ(WithoutCrLf(L"a\rb\r"), u"a\rb\r");
}

}  // namespace
