/*
 * Checks which failure is reported when several entries of one container are bad: the one that
 * comes first in the table, whatever is wrong with the later ones. BadData makes packed bytes that
 * break in a chosen step, FortyEntries places them among good entries, and DecodeOutcome turns the
 * result into a string to compare.
 */
#include <gtest/gtest.h>

#include <map>

#include "tests/codec/ContainerBuilder.h"
#include "tests/codec/DecodeOutcome.h"
#include "tests/support/BitWriter.h"

namespace {

enum class Bad {
    BackReferenceFirst,  // Sub_PutDictVal
    LongPrefix,          // Fnc_GetWeylVal
    ValueTooLarge,       // Fnc_GetPosVal
    NoIndex,             // Fnc_DecodeDictVal
    PastTheEnd,          // Sub_SetHeaderPos for entry 0, Fnc_DecodeDictVal after it
};

Bytes BadData(Bad bad) {
    switch (bad) {
        case Bad::BackReferenceFirst:
            // Distance 1 (257 - 256) while nothing has been put out yet, so there is nothing to
            // copy from.
            return BitWriter().weyls({257, 0}).bytes();
        case Bad::LongPrefix:
            // A good literal, then a prefix of 41 bits; the longest one that is accepted has 31.
            return BitWriter().weyl(1).ones(40).bits("0").bytes();
        case Bad::ValueTooLarge:
            // A 31-bit prefix stands for 2^31 - 2, and adding the value bits 5 passes the largest
            // value, 2^31 - 1.
            return BitWriter().weyl(3).ones(30).bits("0").field(5, 31).bytes();
        case Bad::NoIndex:
            // Eight one-bits are an unfinished prefix, which is dropped, so the entry ends without
            // a single index.
            return BitWriter().ones(8).bytes();
        case Bad::PastTheEnd:
            break;
    }
    // For PastTheEnd the fault lies in the table row and not in the data; FortyEntries replaces
    // these empty bytes.
    return {};
}

// Forty entries of a few literals each; the entries named are bad in the way given.
Bytes FortyEntries(const std::map<std::size_t, Bad>& bad) {
    constexpr std::uint32_t kEntries = 40;
    std::vector<Row> rows;
    Bytes data;
    // The data starts behind the 272 bytes of header and dictionary, the 40 rows of 12 bytes and
    // the 4 bytes that close the table, at 756. The decoder derives the number of entries from
    // this first offset.
    const std::uint32_t base = 276 + 12 * kEntries;
    for (std::uint32_t k = 0; k < kEntries; ++k) {
        const auto it = bad.find(k);
        Bytes packed =
            it == bad.end() ? BitWriter().weyls({k, k + 1, k + 2}).bytes() : BadData(it->second);
        auto offset = base + static_cast<std::uint32_t>(data.size());
        if (it != bad.end() && it->second == Bad::PastTheEnd) {
            // One byte rather than none, since a PackedSize of 0 would be a failure by itself. The
            // byte is still appended to the data, and later offsets stay right because they come
            // from the size of data.
            packed = {0};
            offset = 0x7FFFFFF0;
        }
        rows.push_back({static_cast<std::uint32_t>(packed.size()), 3, offset});
        data.insert(data.end(), packed.begin(), packed.end());
    }
    return BuildContainer(rows, data);
}

struct BadEntriesCase {
    const char* what;
    std::map<std::size_t, Bad> bad;
    const char* outcome;
};

// clang-format off
const BadEntriesCase kBadEntriesCases[] = {
    {"none",                           {},                                                    "ok"},
    {"the first bad entry in table order wins",
     {{7, Bad::BackReferenceFirst}, {23, Bad::LongPrefix}},                                   "range at Sub_PutDictVal"},
    {"also when a later one fails sooner",
     {{31, Bad::ValueTooLarge}, {2, Bad::NoIndex}, {39, Bad::BackReferenceFirst}},            "range at Fnc_DecodeDictVal"},
    {"data past the end of a later entry is its own failure",
     {{12, Bad::PastTheEnd}, {13, Bad::BackReferenceFirst}},                                  "range at Fnc_DecodeDictVal"},
    {"data past the end of entry 0 is named with the table",
     {{0, Bad::PastTheEnd}, {1, Bad::LongPrefix}},                                            "range at Sub_SetHeaderPos"},
    {"the last entry alone",           {{39, Bad::ValueTooLarge}},                            "overflow at Fnc_GetPosVal"},
    {"every entry bad",
     [] { std::map<std::size_t, Bad> all; for (std::size_t k = 0; k < 40; ++k) all[k] = Bad::LongPrefix; return all; }(),
     "range at Fnc_GetWeylVal"},
};
// clang-format on

class BadEntries : public testing::TestWithParam<BadEntriesCase> {};

TEST_P(BadEntries, TheFirstInTableOrderIsReported) {
    const BadEntriesCase& c = GetParam();
    EXPECT_EQ(DecodeOutcome(FortyEntries(c.bad)), c.outcome) << c.what;
}
INSTANTIATE_TEST_SUITE_P(Decode, BadEntries, testing::ValuesIn(kBadEntriesCases));

}  // namespace
