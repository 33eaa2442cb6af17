/*
 * Checks the decoder against hand-made bit streams: good containers must give exact bytes, and bad
 * ones must name the step and the entry where decoding stopped. BitWriter packs the tokens, and
 * SingleEntry or BuildContainer puts the header, dictionary and entry table before them. Token
 * rules and failures are tables that feed parameterised suites, while the other tests build what
 * they need in place. The last test goes the other way round and decodes what the encoder made
 * from pseudo-random entries.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>
#include <string>

#include "codec/Ls11Decoder.h"
#include "codec/Ls11Failure.h"
#include "tests/codec/ContainerBuilder.h"
#include "tests/support/BackReferenceWriter.h"
#include "tests/support/BitWriter.h"

namespace {

// A code is a prefix of n bits, ones closed by a zero, followed by n value bits; its value is the
// sum of both. 111110 000011 is 62 + 3 = 65 and 111110 000100 is 66, the literals 0x41 and 0x42.
// 11111110 00000100 is 254 + 4 = 258, a distance of 258 - 256 = 2, and 0 1 is the length value 1,
// which copies 1 + 3 = 4 bytes. The six zero bits left over read as three more literals of index
// 0, which the unpacked size of 6 cuts off.
const Bytes kWorkedExample = {0xF8, 0x3F, 0x84, 0xFE, 0x04, 0x40};

TEST(Decode, WorkedExampleRepeatsTheBackReferenceAndCutsTheFill) {
    const Bytes container = SingleEntry(kWorkedExample, 6);
    // 16 header bytes, 256 of dictionary, one row of 12, 4 that close the table and 6 of data.
    ASSERT_EQ(container.size(), 294u);
    const EntryList entries = ls11::Decode(container);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0], (Bytes{0x41, 0x42, 0x41, 0x42, 0x41, 0x42}));
}

TEST(Decode, HeaderBytesAreNeverRead) {
    Bytes container = SingleEntry(kWorkedExample, 6);
    for (std::size_t i = 0; i < 16; ++i) container[i] = static_cast<std::uint8_t>(0xA5 + i);
    EXPECT_EQ(ls11::Decode(container)[0], (Bytes{0x41, 0x42, 0x41, 0x42, 0x41, 0x42}));
}

TEST(Decode, FirstDataOffsetGivesTheNumberOfEntries) {
    const Bytes one = BitWriter().weyl(1).bytes();
    const Bytes two = BitWriter().weyl(2).bytes();
    Bytes data = one;
    data.insert(data.end(), two.begin(), two.end());
    // The first offset is 300, and (300 - 276) / 12 gives two entries.
    const EntryList entries = ls11::Decode(BuildContainer({{1, 1, 300}, {1, 1, 301}}, data));
    EXPECT_EQ(entries, (EntryList{{1}, {2}}));
}

TEST(Decode, DataAreasOutOfOrderOrSharedDecodeIndependently) {
    // Entry 2 reads entry 0's data again, which lies before entry 1's; entry 0 leaves a
    // distance pending, which must not reach the next entry.
    const Bytes entry0 = BitWriter().weyls({9, 300}).bits("1").bytes();
    // The extra 1 in entry 0 leaves two bits that cannot form a whole token. Two zero bits there
    // would be the length value 0 and complete the pending distance of 300 - 256 = 44, which
    // reaches beyond the single byte put out so far.
    const Bytes entry1 = BitWriter().weyls({4, 4}).bytes();
    Bytes data = entry0;
    data.insert(data.end(), entry1.begin(), entry1.end());
    const std::uint32_t base = 276 + 36;
    const auto size0 = static_cast<std::uint32_t>(entry0.size());
    const auto size1 = static_cast<std::uint32_t>(entry1.size());
    // Entries 0 and 2 share their bytes but claim 1 and 3, so the second reading is filled up with
    // two zero bytes.
    const EntryList entries = ls11::Decode(
        BuildContainer({{size0, 1, base}, {size1, 2, base + size0}, {size0, 3, base}}, data));
    EXPECT_EQ(entries, (EntryList{{9}, {4, 4}, {9, 0, 0}}));
}

// One entry's tokens and the bytes they must give. A value below 256 is a literal index, 256 + d
// opens a copy from d bytes back, and the value after it is the length less 3. So 7, 257, 0 is one
// 7 and a copy of three from distance 1, four bytes in all.
struct TokenCase {
    const char* what;
    Bytes packed;
    // May differ from what the tokens yield: surplus output is cut off and missing output is
    // filled with zero bytes.
    std::uint32_t unpackedSize;
    Bytes expected;  // with the identity dictionary
};

// clang-format off
const TokenCase kTokenCases[] = {
    {"256 with nothing pending is consumed without effect",
     BitWriter().weyls({256, 65}).bytes(), 1, {65}},
    {"distance 1 with length value 0 repeats one index",
     BitWriter().weyls({7, 257, 0}).bytes(), 4, {7, 7, 7, 7}},
    {"an overlapping copy repeats with the period of the distance",
     BitWriter().weyls({1, 2, 3, 259, 4}).bytes(), 10, {1, 2, 3, 1, 2, 3, 1, 2, 3, 1}},
    {"a distance as long as the output copies it all",
     BitWriter().weyls({5, 6, 7, 259, 0}).bytes(), 6, {5, 6, 7, 5, 6, 7}},
    {"a length value of 256 or more is a length, not a token",
     BitWriter().weyls({8, 257, 300, 9}).bytes(), 305, [] { Bytes b(304, 8); b.push_back(9); return b; }()},
    {"a pending distance without its length is dropped",
     BitWriter().weyls({3, 4, 258}).bytes(), 2, {3, 4}},
    {"trailing one-bits (an unfinished prefix) add nothing",
     BitWriter().weyl(200).bits("11").bytes(), 2, {200, 0}},
    {"value bits short of n are dropped",
     BitWriter().weyl(200).bits("10").bytes(), 2, {200, 0}},
    {"value bits short of n across bytes are dropped",
     BitWriter().weyl(200).bits("111110 1011").bytes(), 2, {200, 0}},
    {"zero fill bits become literals of index 0, cut away",
     BitWriter().weyls({77, 78}).bits("0000").bytes(), 2, {77, 78}},
    {"an unfinished prefix of 254 bits is still only dropped",
     BitWriter().weyl(1).ones(254).bytes(), 1, {1}},
    {"a 31-bit prefix takes the value bits 0...0 as a distance that stays pending",
     BitWriter().weyl(1).weyl(2147483646).bytes(), 1, {1}},
    {"a 31-bit prefix takes the value bits 0...01",
     BitWriter().weyl(1).weyl(2147483647).bytes(), 1, {1}},
    {"an entry left short after a long copy still ends in zero bytes",
     BitWriter().weyls({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 276, 17}).bytes(), 80,
     [] { Bytes b; for (int r = 0; r < 2; ++r) for (std::uint8_t i = 1; i <= 20; ++i) b.push_back(i); b.resize(80, 0); return b; }()},
    {"a huge length beyond UnpackedSize is counted, not held, and later distances see it",
     BitWriter().weyls({1, 257, 1000000000, 256 + 999999000, 0, 2}).bytes(), 4, {1, 1, 1, 1}},
};
// clang-format on

class TokenRules : public testing::TestWithParam<TokenCase> {};

TEST_P(TokenRules, DecodeAsSpecified) {
    const TokenCase& c = GetParam();
    EXPECT_EQ(ls11::Decode(SingleEntry(c.packed, c.unpackedSize))[0], c.expected) << c.what;
}
INSTANTIATE_TEST_SUITE_P(Tokens, TokenRules, testing::ValuesIn(kTokenCases));

TEST(Decode, CodesOfSixteenBitsAndMoreAmongShortOnes) {
    // Distances and lengths whose prefixes are longer than the reader's fast path, mixed with
    // short literals, so that tokens cross the reader's refills at every alignment.
    BitWriter stream;
    // Grows in step with the stream, since each lambda writes a token and adds the bytes it stands
    // for. Its final size then serves as the unpacked size.
    Bytes want;
    auto literal = [&](int index) {
        stream.weyl(static_cast<std::uint64_t>(index));
        want.push_back(static_cast<std::uint8_t>(index));
    };
    auto copy = [&](std::size_t distance, std::size_t lengthValue) {
        stream.weyls({256 + distance, lengthValue});
        // The source index is taken from the size as it grows, so a copy longer than its distance
        // goes on to read bytes it has just added, as the decoder must.
        for (std::size_t i = 0; i < lengthValue + 3; ++i)
            want.push_back(want[want.size() - distance]);
    };
    for (int i = 0; i < 40; ++i) literal(i * 6);
    copy(40, 100);
    // 70000 lies between 65534 and 131069, the values with a 16-bit prefix, so this length alone
    // takes 32 bits. It adds 70003 bytes, which the distances of the next copies need.
    copy(1, 70000);
    literal(255);
    copy(70000, 5);
    // 65534 is the smallest value with a 16-bit prefix; its value bits are all zero.
    copy(69999, 65534);
    literal(3);
    const Bytes decoded =
        ls11::Decode(SingleEntry(stream.bytes(), static_cast<std::uint32_t>(want.size())))[0];
    EXPECT_EQ(decoded, want);
}

TEST(Decode, ShortOutputIsPaddedWithZeroBytesNotDictionaryByteZero) {
    auto dictionary = IdentityDictionary();
    dictionary[0] = 0xEE;
    dictionary[3] = 0x33;
    // Index 3 takes 4 bits and index 0 takes 2. The 1 after them keeps the last two bits of the
    // byte from being read as another index 0, which would put out a second 0xEE instead of
    // padding.
    const Bytes packed = BitWriter().weyls({3, 0}).bits("1").bytes();
    EXPECT_EQ(ls11::Decode(SingleEntry(packed, 5, dictionary))[0], (Bytes{0x33, 0xEE, 0, 0, 0}));
}

TEST(Decode, DictionaryNeedNotBeAPermutation) {
    std::array<std::uint8_t, 256> dictionary;
    dictionary.fill(0x7A);
    const Bytes packed = BitWriter().weyls({0, 255}).bytes();
    // Indices 0 and 255 both map to 0x7A; the decoder only looks bytes up and never needs the
    // reverse mapping.
    EXPECT_EQ(ls11::Decode(SingleEntry(packed, 2, dictionary))[0], (Bytes{0x7A, 0x7A}));
}

// A failure names the step the decoder entered last and, for one entry's data, the entry.
struct FailureCase {
    const char* what;
    Bytes container;
    const char* step;
    // The DataOffset of entry 0 also sizes the table, so a far offset there counts as a bad table
    // and gives -1. With a proper offset, a PackedSize of 0 or data that runs out is told as entry
    // 0.
    int entry;  // -1: the header or the entry table, not an entry's data
};

// Sets the size either way: for "table past the end" it lengthens 294 bytes to 295 with a zero
// byte, still short of the 300 where the table should end.
Bytes Truncated(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// Overwrites the third field of row 0, stored with its high byte first. Only offsets of 276 + 12 *
// n with n of at least 1 fit: 294 would mean one and a half entries and 276 none.
Bytes WithFirstDataOffset(std::uint32_t offset) {
    Bytes container = SingleEntry(kWorkedExample, 6);
    container[280] = static_cast<std::uint8_t>(offset >> 24);
    container[281] = static_cast<std::uint8_t>(offset >> 16);
    container[282] = static_cast<std::uint8_t>(offset >> 8);
    container[283] = static_cast<std::uint8_t>(offset);
    return container;
}

// Entry 0 is good and its one byte at 300 ends the container at 301. A bad second row is therefore
// the only fault, and it shows up when that entry is decoded, not while the table is read.
Bytes TwoEntries(Row second) {
    const Bytes data = BitWriter().weyl(1).bytes();
    return BuildContainer({{1, 1, 300}, second}, data);
}

// The stream becomes entry 0, so failures in its tokens carry the entry number 0.
Bytes Stream(const BitWriter& writer, std::uint32_t unpackedSize = 1) {
    return SingleEntry(writer.bytes(), unpackedSize);
}

// clang-format off
const FailureCase kFailureCases[] = {
    {"shorter than 272 bytes",          Truncated(SingleEntry(kWorkedExample, 6), 271), "Sub_SetHeaderDict", -1},
    {"empty",                           Bytes{},                                         "Sub_SetHeaderDict", -1},
    {"shorter than 284 bytes",          Truncated(SingleEntry(kWorkedExample, 6), 283), "Sub_SetHeaderPos", -1},
    {"first DataOffset 294",            WithFirstDataOffset(294),                        "Sub_SetHeaderPos", -1},
    {"first DataOffset 276",            WithFirstDataOffset(276),                        "Sub_SetHeaderPos", -1},
    {"first DataOffset 0",              WithFirstDataOffset(0),                          "Sub_SetHeaderPos", -1},
    {"first DataOffset above 2^31 - 1", WithFirstDataOffset(0x80000000u),                "Sub_SetHeaderPos", -1},
    {"table past the end",              Truncated(WithFirstDataOffset(300), 295),        "Sub_SetHeaderPos", -1},
    {"table value above 2^31 - 1",      SingleEntry(kWorkedExample, 0x80000000u),        "Sub_SetHeaderPos", -1},
    {"entry 0 PackedSize 0",            BuildContainer({{0, 1, 288}}, {0}),              "Sub_SetHeaderPos", 0},
    {"entry 0 data past the end",       BuildContainer({{2, 1, 288}}, {0}),              "Sub_SetHeaderPos", 0},
    {"entry 0 data offset far away",    BuildContainer({{1, 1, 0x7FFFFFFF}}, {0}),       "Sub_SetHeaderPos", -1},
    {"entry 1 PackedSize 0",            TwoEntries({0, 1, 300}),                         "Fnc_DecodeDictVal", 1},
    {"entry 1 data past the end",       TwoEntries({5, 1, 300}),                         "Fnc_DecodeDictVal", 1},
    {"a 32-bit prefix",                 Stream(BitWriter().weyl(1).ones(31).bits("0 1")), "Fnc_GetWeylVal", 0},
    {"a 200-bit prefix",                Stream(BitWriter().ones(199).bits("0")),          "Fnc_GetWeylVal", 0},
    {"an unfinished 256-bit prefix",    Stream(BitWriter().weyls({1, 1, 1, 1}).ones(256)),            "Fnc_GetWeylVal", 0},
    {"31-bit prefix, value bits 2",     Stream(BitWriter().ones(30).bits("0").field(2, 31)), "Fnc_GetPosVal", 0},
    {"31-bit prefix, value bits all 1", Stream(BitWriter().ones(30).bits("0").field(0x7FFFFFFF, 31)), "Fnc_GetPosVal", 0},
    {"a back-reference first",          Stream(BitWriter().weyls({257, 0})),              "Sub_PutDictVal", 0},
    {"a distance beyond the output",    Stream(BitWriter().weyls({1, 2, 259, 0})),        "Sub_PutDictVal", 0},
    {"length value + 3 overflows",      Stream(BitWriter().weyls({1, 257, 2147483645})),  "Sub_PutDictVal", 0},
    {"the output count overflows",      Stream(BitWriter().weyls({1, 257, 2147483644})),  "Sub_PutDictVal", 0},
    {"no index at all",                 Stream(BitWriter().ones(8)),                       "Fnc_DecodeDictVal", 0},
    {"only a 256",                      Stream(BitWriter().weyl(256)),                    "Fnc_DecodeDictVal", 0},
    {"UnpackedSize 0",                  Stream(BitWriter().weyl(1), 0),                   "Fnc_DecodeDictVal", 0},
    {"a bad token wins over UnpackedSize 0", Stream(BitWriter().weyls({257, 0}), 0),      "Sub_PutDictVal", 0},
    {"a bad token after a huge length", Stream(BitWriter().weyls({1, 257, 2000000000, 257 + 2000000005, 0})), "Sub_PutDictVal", 0},
};
// clang-format on

class DecodeFailures : public testing::TestWithParam<FailureCase> {};

TEST_P(DecodeFailures, NameTheLastStep) {
    const FailureCase& c = GetParam();
    // Only ls11::Failure is caught; an exception of another type fails the test by itself.
    try {
        ls11::Decode(c.container);
        ADD_FAILURE() << c.what << ": decoded";
    } catch (const ls11::Failure& failure) {
        EXPECT_STREQ(ls11::StepName(failure.step()), c.step) << c.what;
        EXPECT_EQ(failure.entry() ? static_cast<int>(*failure.entry()) : -1, c.entry) << c.what;
    }
}
INSTANTIATE_TEST_SUITE_P(Failures, DecodeFailures, testing::ValuesIn(kFailureCases));

}  // namespace

namespace {

// Text-like entries with many repeats at every distance, decoded from back-reference streams.
TEST(Decode, BackReferenceContainersRoundTrip) {
    // The fixed seed gives the same entries in each run, so a round that fails can be repeated.
    std::mt19937 random(7);
    const char* words[] = {"alpha ",           "beta ",           "gamma ", "delta ",
                           "\x93\xfa\x96\x7b", "\x82\xa0\x82\xa2"};
    for (int round = 0; round < 50; ++round) {
        EntryList entries(1 + random() % 4);
        for (Bytes& entry : entries) {
            // At least one word, because an entry with an unpacked size of 0 is refused by the
            // decoder.
            const std::size_t wordCount = 1 + random() % 400;
            for (std::size_t w = 0; w < wordCount; ++w) {
                const char* word = words[random() % 6];
                entry.insert(entry.end(), word, word + std::strlen(word));
                if (random() % 7 == 0) entry.push_back(static_cast<std::uint8_t>(random()));
                // Runs of up to 40 equal bytes invite copies from distance 1 that overlap their
                // own output.
                if (random() % 11 == 0) entry.insert(entry.end(), 1 + random() % 40, 'x');
            }
        }
        const Bytes container = ls11::EncodeWithBackReferences(entries);
        ASSERT_EQ(ls11::Decode(container), entries) << "round " << round;
    }
}

}  // namespace
