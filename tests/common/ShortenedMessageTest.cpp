/*
 * Runs ShortenedMessage over a table of long texts and compares each result with the expected
 * shortened text, or with nullopt where the message is to be shown whole.
 */
#include "common/ShortenedMessage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/Decimal.h"

namespace {

// The lines "1" to "count", each ended by a line break but the last.
std::u16string Lines(int count) {
    std::u16string text;
    for (int line = 1; line <= count; ++line) text += (line > 1 ? u"\n" : u"") + DecimalText(line);
    return text;
}

struct LongMessage {
    const char* name;
    std::u16string text;
    std::optional<std::u16string> shown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LongMessage.
void PrintTo(const LongMessage& message, std::ostream* out) {
    *out << message.name;
}

// The closing line break puts the note about omitted lines on a line of its own, the 21st.
const std::u16string kFirstTwenty = Lines(20) + u"\n";

class ShortenedMessageTest : public testing::TestWithParam<LongMessage> {};

TEST_P(ShortenedMessageTest, ShowsTheStartAndTheQuestion) {
    EXPECT_EQ(ShortenedMessage(GetParam().text, u"下に"), GetParam().shown);
}

// The blank line before the question counts too: 23 + 1 + 1 = 25 lines still show whole, while 30
// + 1 + 1 = 32 are cut to the first 20, and the note reports 30 - 20 = 10. The names become test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Messages, ShortenedMessageTest,
    testing::Values(LongMessage{"TwentyFiveLinesShowWhole", Lines(23) + u"\n\n質問", std::nullopt},
                    LongMessage{"ThirtyLinesAndAQuestion", Lines(30) + u"\n\n質問",
                                kFirstTwenty + u"…（ほか 10 行は下に）\n\n質問"},
                    LongMessage{"AQuestionOfSeveralLinesStaysWhole",
                                Lines(30) + u"\n\n質問\nはい\nいいえ",
                                kFirstTwenty + u"…（ほか 10 行は下に）\n\n質問\nはい\nいいえ"},
                    LongMessage{"NoQuestionCountsEveryLineLeftOut", Lines(30),
                                kFirstTwenty + u"…（ほか 10 行は下に）"},
                    LongMessage{"AQuestionLongerThanTheBoxShowsWhole", u"前置き\n\n" + Lines(40),
                                std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
