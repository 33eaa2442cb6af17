/*
 * Checks that the sizes claimed by the entries are added up against a memory limit in table order.
 * A claim that no longer fits is reported as a failed allocation, but only if no earlier entry,
 * nor the tokens of that entry itself, is bad.
 */
#include <gtest/gtest.h>

#include "tests/codec/ContainerBuilder.h"
#include "tests/codec/DecodeOutcome.h"
#include "tests/support/BitWriter.h"

namespace {

// One byte holds four tokens at most, so nearly all of a claim of 50 is padding and the claims can
// be chosen freely.
const Bytes kGood = BitWriter().weyl(1).bytes();
const Bytes kBackReferenceFirst = BitWriter().weyls({257, 0}).bytes();
const Bytes kNoIndex = BitWriter().ones(8).bytes();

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
    // The limit applies to the sum: 50 + 30 + 20 just fits, while a last claim of 21 makes 101 and
    // fails.
    EXPECT_EQ(DecodeOutcome(c.container, {.memoryLimit = 100}), c.outcome) << c.what;
}
INSTANTIATE_TEST_SUITE_P(Claims, MemoryClaims, testing::ValuesIn(kClaimCases));

}  // namespace
