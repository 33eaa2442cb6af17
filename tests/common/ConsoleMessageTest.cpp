// A message of the command line as its one line on standard error.
#include "common/ConsoleMessage.h"

#include <gtest/gtest.h>

namespace {

// The concerned file goes in front of the prompt, unless it is empty or the prompt already names
// it.
struct MessageCase {
    const char* name;
    std::u16string_view prompt;
    std::u16string_view concerned;
    std::u16string_view line;
};

// CR LF and LF both end a line, empty lines are dropped and the rest are joined by one space. A CR
// without an LF after it is text: in LoneCrKept only the second of two CRs belongs to the break,
// so the first stays.
constexpr MessageCase kMessageCases[] = {
    {"OneLineNoFile", u"空です。", u"", u"入力エラー: 空です。\n"},
    {"ConcernedFileNamed", u"空です。", u"a.csv", u"入力エラー: ファイル: a.csv: 空です。\n"},
    {"PromptNamesTheFile", u"「a.csv」は空です。", u"a.csv", u"入力エラー: 「a.csv」は空です。\n"},
    {"LineBreaksJoined", u"一\r\n二\n三", u"", u"入力エラー: 一 二 三\n"},
    {"EmptyLinesLeftOut", u"\r\n一\r\n\r\n\n二\r\n", u"", u"入力エラー: 一 二\n"},
    {"LoneCrKept", u"一\r二\r\r\n三", u"", u"入力エラー: 一\r二\r 三\n"},
};

class ConsoleMessageTest : public testing::TestWithParam<MessageCase> {};

TEST_P(ConsoleMessageTest, IsOneLineWithTheTitleAndTheFile) {
    EXPECT_EQ(ConsoleMessageLine(u"入力エラー", GetParam().prompt, GetParam().concerned),
              GetParam().line)
        << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Prompts, ConsoleMessageTest, testing::ValuesIn(kMessageCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
