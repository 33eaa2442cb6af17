// A message of the command line as its one line on standard error.
#include "common/ConsoleMessage.h"

#include <gtest/gtest.h>

namespace {

struct MessageCase {
    const char* what;
    std::u16string_view prompt;
    std::u16string_view concerned;
    std::u16string_view line;
};

constexpr MessageCase kMessageCases[] = {
    {"one line, no file", u"空です。", u"", u"入力エラー: 空です。\n"},
    {"the concerned file named", u"空です。", u"a.csv", u"入力エラー: ファイル: a.csv: 空です。\n"},
    {"a prompt that names the file itself", u"「a.csv」は空です。", u"a.csv",
     u"入力エラー: 「a.csv」は空です。\n"},
    {"CR LF and LF between lines", u"一\r\n二\n三", u"", u"入力エラー: 一 二 三\n"},
    {"empty lines left out", u"\r\n一\r\n\r\n\n二\r\n", u"", u"入力エラー: 一 二\n"},
    {"a CR not before an LF kept", u"一\r二\r\r\n三", u"", u"入力エラー: 一\r二\r 三\n"},
};

class ConsoleMessageTest : public testing::TestWithParam<MessageCase> {};

TEST_P(ConsoleMessageTest, IsOneLineWithTheTitleAndTheFile) {
    EXPECT_EQ(ConsoleMessageLine(u"入力エラー", GetParam().prompt, GetParam().concerned),
              GetParam().line)
        << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Prompts, ConsoleMessageTest, testing::ValuesIn(kMessageCases));

}  // namespace
