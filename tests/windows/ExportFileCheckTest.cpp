// Which officers' names Windows cannot take as the name of the exported file.
#include <gtest/gtest.h>

#include <array>

#include "windows/ExportFileCheck.h"

namespace {

struct NameCase {
    const char16_t* fileName;
    const char16_t* refusedFor;  // the words the refusal holds; empty when the name is taken
};

// clang-format off
constexpr std::array<NameCase, 12> kNameCases = {{
    {u"朝比奈宗久.qdx",   u""},
    {u"..\\..\\x.qdx",    u"「\\」"},
    {u"a/b.qdx",          u"「/」"},
    {u"C:x.qdx",          u"「:」"},
    {u"何?.qdx",          u"「?」"},
    {u"<名>.qdx",         u"「<」"},
    {u"CON.qdx",          u"装置の名前"},
    {u"nul.qdx",          u"装置の名前"},
    {u"Com1.qdx",         u"装置の名前"},
    {u"LPT9 .qdx",        u"装置の名前"},
    {u"CONSOLE.qdx",      u""},
    {u"COM0.qdx",         u""},
}};
// clang-format on

class ExportFileCheckTest : public testing::TestWithParam<NameCase> {};

TEST_P(ExportFileCheckTest, RefusesWhatWindowsWouldNotWriteAsAFileInTheFolder) {
    const std::u16string refusal = RefusedExportFileName(GetParam().fileName);
    const std::u16string expected = GetParam().refusedFor;
    if (expected.empty()) {
        EXPECT_TRUE(refusal.empty());
    } else {
        EXPECT_NE(refusal.find(expected), std::u16string::npos);
        EXPECT_NE(refusal.find(u"出力できません。"), std::u16string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, ExportFileCheckTest, testing::ValuesIn(kNameCases));

}  // namespace
