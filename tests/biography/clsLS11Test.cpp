// The program's adapter to the codec: the steps it names and the report of a failure.
#include "biography/desktop/clsLS11.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <QStringList>

#include "common/ProcName.h"
#include "common/desktop/AvailableMemoryTesting.h"
#include "common/desktop/UnexpectedError.h"
#include "tests/codec/ContainerBuilder.h"
#include "tests/support/BitWriter.h"
#include "tests/support/RecordingPlatform.h"

namespace {

TEST(clsLS11Test, NamesTheLastStepOfASuccess) {
    clsLS11 codec;
    const Bytes container = codec.EncodeLS11({{'a', 'b', 'c'}});
    EXPECT_STREQ(codec.ProcName(), "Fnc_CombineEncodeVal");
    EXPECT_EQ(codec.DecodeLS11(container), (EntryList{{'a', 'b', 'c'}}));
    EXPECT_STREQ(codec.ProcName(), "Fnc_DecodeDictVal");
    // The loader relies on the table being read through the shared helper.
    EXPECT_STREQ(gProcName, "GFnc_GetDword");
}

// A failure ends the program after the report, whose third line names the step the decoder
// entered last.
struct ReportCase {
    const char* what;
    Bytes container;
    const char* nameLine;
};

// clang-format off
const ReportCase kReportCases[] = {
    {"empty",                  Bytes{},                                               "Sub_SetHeaderDict"},
    {"a back-reference first", SingleEntry(BitWriter().weyls({257, 0}).bytes(), 1),   "Sub_PutDictVal"},
    {"a 200-bit prefix",       SingleEntry(BitWriter().ones(199).bits("0").bytes(), 1), "Fnc_GetWeylVal"},
};
// clang-format on

class clsLS11Reports : public testing::TestWithParam<ReportCase> {};

TEST_P(clsLS11Reports, ADecodeFailureWithItsStepAndEndTheProgram) {
    const ReportCase& c = GetParam();
    RecordingPlatform platform;
    clsLS11 codec;
    EXPECT_THROW(codec.DecodeLS11(c.container), ProgramEnded) << c.what;
    EXPECT_STREQ(codec.ProcName(), c.nameLine) << c.what;
    ASSERT_EQ(platform.messages.size(), 1u) << c.what;
    const auto& message = platform.messages[0];
    const QStringList lines = message.prompt.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4) << c.what;
    EXPECT_EQ(lines[0], QStringLiteral("予期せぬエラーが発生しました。"));
    EXPECT_FALSE(lines[1].isEmpty());
    EXPECT_EQ(lines[2], QString::fromUtf8(c.nameLine)) << c.what;
    EXPECT_TRUE(lines[3].isEmpty());
    EXPECT_EQ(message.buttons, 16);
    EXPECT_EQ(message.title, QStringLiteral("予期せぬエラー"));
    EXPECT_EQ(platform.endCount, 1);
}
INSTANTIATE_TEST_SUITE_P(Failures, clsLS11Reports, testing::ValuesIn(kReportCases));

const Bytes kGood = BitWriter().weyl(1).bytes();

// The program compares the claims with what it can be given now, not with the machine's
// physical memory: 96 MiB claimed when 64 MiB can be had is refused with the out-of-memory
// report before anything is allocated, and 48 MiB decodes.
class ClaimsAgainstWhatCanBeHad : public testing::Test {
protected:
    void SetUp() override { SetAvailableMemoryForTesting(64u << 20); }
    void TearDown() override { SetAvailableMemoryForTesting(std::nullopt); }
    RecordingPlatform platform;
};

TEST_F(ClaimsAgainstWhatCanBeHad, AClaimBetweenAvailableAndPhysicalIsRefused) {
    const std::uint64_t physical = static_cast<std::uint64_t>(sysconf(_SC_PHYS_PAGES)) *
                                   static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    ASSERT_GT(physical, 96u << 20);
    EXPECT_THROW(
        clsLS11().DecodeLS11(ThreeEntries(kGood, 32u << 20, kGood, 32u << 20, kGood, 32u << 20)),
        ProgramEnded);
    ASSERT_EQ(platform.messages.size(), 1u);
    const QStringList lines = platform.messages[0].prompt.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], QStringLiteral("メモリが不足しています。"));
    EXPECT_EQ(lines[2], QStringLiteral("Fnc_DecodeDictVal"));

    platform.messages.clear();
    const EntryList entries =
        clsLS11().DecodeLS11(ThreeEntries(kGood, 16u << 20, kGood, 16u << 20, kGood, 16u << 20));
    EXPECT_EQ(entries.size(), 3u);
    EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
