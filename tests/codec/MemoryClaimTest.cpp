#include <gtest/gtest.h>

#include <unistd.h>

#include <QStringList>

#include "biography/clsLS11.h"
#include "common/AvailableMemoryTesting.h"
#include "support/BitWriter.h"
#include "support/RecordingPlatform.h"
#include "tests/codec/ContainerBuilder.h"
#include "tests/codec/DecodeOutcome.h"

namespace {

const Bytes kGood = BitWriter().weyl(1).bytes();
const Bytes kBackReferenceFirst = BitWriter().weyls({257, 0}).bytes();
const Bytes kNoIndex = BitWriter().ones(8).bytes();

// Three entries with the given packed data and claims; the limit is 100 bytes.
Bytes ThreeEntries(const Bytes& first, std::uint32_t claim0, const Bytes& second,
                   std::uint32_t claim1, const Bytes& third, std::uint32_t claim2) {
    Bytes data = first;
    data.insert(data.end(), second.begin(), second.end());
    data.insert(data.end(), third.begin(), third.end());
    const std::uint32_t base = 276 + 36;
    const auto size0 = static_cast<std::uint32_t>(first.size());
    const auto size1 = static_cast<std::uint32_t>(second.size());
    const auto size2 = static_cast<std::uint32_t>(third.size());
    return BuildContainer({{size0, claim0, base},
                           {size1, claim1, base + size0},
                           {size2, claim2, base + size0 + size1}},
                          data);
}

struct ClaimCase {
    const char* what;
    Bytes container;
    const char* outcome;
};

// clang-format off
const ClaimCase kClaimCases[] = {
    {"claims up to the limit decode",
     ThreeEntries(kGood, 50, kGood, 30, kGood, 20), "ok"},
    {"a claim past the limit is an allocation that fails",
     ThreeEntries(kGood, 50, kGood, 30, kGood, 21), "memory at Fnc_DecodeDictVal"},
    {"a bad entry before the one without room comes first",
     ThreeEntries(kBackReferenceFirst, 50, kGood, 30, kGood, 21), "range at Sub_PutDictVal"},
    {"an entry without an index before the one without room comes first",
     ThreeEntries(kGood, 50, kNoIndex, 30, kGood, 21), "range at Fnc_DecodeDictVal"},
    {"the tokens of the entry without room still come first",
     ThreeEntries(kGood, 50, kGood, 30, kBackReferenceFirst, 21), "range at Sub_PutDictVal"},
    {"an entry after the one without room is never reached",
     ThreeEntries(kGood, 50, kGood, 51, kBackReferenceFirst, 1), "memory at Fnc_DecodeDictVal"},
    {"an entry's data past the end before the one without room comes first",
     BuildContainer({{1, 50, 312}, {9, 1, 313}, {1, 50, 312}}, kGood), "range at Fnc_DecodeDictVal"},
};
// clang-format on

class MemoryClaims : public testing::TestWithParam<ClaimCase> {};

TEST_P(MemoryClaims, AreComparedWithTheLimitBeforeAnythingIsAllocated) {
    const ClaimCase& c = GetParam();
    EXPECT_EQ(DecodeOutcome(c.container, {.memoryLimit = 100}), c.outcome) << c.what;
}
INSTANTIATE_TEST_SUITE_P(Claims, MemoryClaims, testing::ValuesIn(kClaimCases));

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
