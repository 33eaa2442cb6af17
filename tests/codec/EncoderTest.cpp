/*
 * Compares containers from ls11::Encode byte for byte with bytes worked out by hand and with those
 * of ReferenceEncode, a slow encoder built here in plain steps. Header, dictionary, entry table
 * and packed data all have to agree, because the two encoders share the same layout. Several tests
 * also hand the container to ls11::Decode, as equal bytes alone would not show that the entries
 * can be read back. The random inputs come from fixed seeds, so a failing round can be repeated.
 */
#include <gtest/gtest.h>

#include <random>

#include "codec/Ls11Decoder.h"
#include "codec/Ls11Encoder.h"
#include "tests/codec/ContainerBuilder.h"

namespace {

// The encoder exactly as described step by step: counts, a bubble sort that swaps only on a
// strictly smaller count, a linear search for each byte, and the bit-at-a-time writer.
Bytes ReferenceEncode(const EntryList& entries) {
    struct BinCnt {
        std::uint8_t byteValue;
        std::int32_t count;
    };
    BinCnt bins[256];
    for (int i = 0; i < 256; ++i) bins[i] = {static_cast<std::uint8_t>(i), 0};
    for (const Bytes& entry : entries)
        for (std::uint8_t b : entry) ++bins[b].count;
    // Neighbours with equal counts stay put, so ties keep ascending byte order. Each pass sinks
    // the smallest remaining count to the end, and the next pass can stop one place earlier.
    for (int p = 1; p <= 255; ++p)
        for (int j = 0; j <= 255 - p; ++j)
            if (bins[j].count < bins[j + 1].count) std::swap(bins[j], bins[j + 1]);
    std::uint8_t dictionary[256];
    for (int i = 0; i < 256; ++i) dictionary[i] = bins[i].byteValue;

    // Both bit fields are bitCount bits long and sit at the top of their byte, since getEncVal
    // sends the highest bit first.
    struct EncWeyl {
        std::uint8_t bitCount;
        std::int32_t prefixBits;
        std::int32_t valueBits;
    };
    EncWeyl encWeyl[256];
    for (int x = 0; x < 256; ++x) {
        // n is the largest number with 2^n <= x + 2, and the code is n prefix bits and n value
        // bits. For x = 5, 7 lies between 4 and 8, so n = 2 and weylVal = 2: prefix 10 (0x80),
        // value 5 - 2 = 3 or 11 (0xC0), code 1011.
        int n = 0;
        while ((1 << (n + 1)) <= x + 2) ++n;
        const int weylVal = (1 << n) - 2;
        encWeyl[x] = {static_cast<std::uint8_t>(n), (weylVal << (8 - n)) & 0xFF,
                      ((x - weylVal) << (8 - n)) & 0xFF};
    }

    Bytes data;
    std::vector<std::int32_t> packedSizes;
    for (const Bytes& entry : entries) {
        Bytes out;
        std::uint8_t accumulator = 0;
        std::uint8_t freeBits = 8;
        // Shifts the top bitsToWrite bits of code into the accumulator. The inner loop stops when
        // either the code or the byte runs out, so a code crossing a byte boundary goes round the
        // outer loop again for its rest.
        auto getEncVal = [&](std::uint8_t code, std::uint8_t bitsToWrite) {
            for (;;) {
                while (bitsToWrite > 0 && freeBits > 0) {
                    accumulator = static_cast<std::uint8_t>(accumulator * 2 + (code >> 7));
                    code = static_cast<std::uint8_t>(code << 1);
                    --bitsToWrite;
                    --freeBits;
                }
                if (freeBits == 0) {
                    out.push_back(accumulator);
                    accumulator = 0;
                    freeBits = 8;
                }
                if (bitsToWrite == 0) return;
            }
        };
        for (std::uint8_t b : entry) {
            int x = 0;
            while (dictionary[x] != b) ++x;
            getEncVal(static_cast<std::uint8_t>(encWeyl[x].prefixBits), encWeyl[x].bitCount);
            getEncVal(static_cast<std::uint8_t>(encWeyl[x].valueBits), encWeyl[x].bitCount);
        }
        // Stored even when no bits are waiting: freeBits is then 8, the accumulator 0, and an
        // extra 0x00 follows. Otherwise the shift moves the bits to the top, so 0001 with 4 bits
        // free becomes 0x10.
        out.push_back(static_cast<std::uint8_t>(accumulator << freeBits));
        packedSizes.push_back(static_cast<std::int32_t>(out.size()));
        data.insert(data.end(), out.begin(), out.end());
    }

    std::vector<Row> rows;
    // The data follows 16 header bytes, 256 dictionary bytes, 12 bytes a row and four zero bytes:
    // 288 for one entry, 300 for two.
    std::uint32_t offset = 276 + 12 * static_cast<std::uint32_t>(entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k) {
        rows.push_back({static_cast<std::uint32_t>(packedSizes[k]),
                        static_cast<std::uint32_t>(entries[k].size()), offset});
        offset += static_cast<std::uint32_t>(packedSizes[k]);
    }
    std::array<std::uint8_t, 256> dict;
    std::copy(std::begin(dictionary), std::end(dictionary), dict.begin());
    return BuildContainer(rows, data, dict);
}

Bytes Tail(const Bytes& container, std::size_t from) {
    return Bytes(container.begin() + static_cast<std::ptrdiff_t>(from), container.end());
}

TEST(Encode, ThreeLettersAsWorkedOut) {
    const Bytes container = ls11::Encode({{'a', 'b', 'c'}});
    ASSERT_EQ(container.size(), 290u);
    EXPECT_EQ(Bytes(container.begin(), container.begin() + 16),
              (Bytes{0x4C, 0x53, 0x31, 0x31, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    Bytes dictionary = {0x61, 0x62, 0x63};
    for (int b = 0; b < 256; ++b)
        if (b < 0x61 || b > 0x63) dictionary.push_back(static_cast<std::uint8_t>(b));
    EXPECT_EQ(Bytes(container.begin() + 16, container.begin() + 272), dictionary);
    // One row holds packed size 2, unpacked size 3 and offset 0x120 (288), high byte first; four
    // zero bytes and the data follow. Positions 0, 1 and 2 have the codes 00, 01 and 1000,
    // together 0x18, and the closing byte is 0x00.
    EXPECT_EQ(Tail(container, 272),
              (Bytes{0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 1, 0x20, 0, 0, 0, 0, 0x18, 0x00}));
    EXPECT_EQ(ls11::Decode(container), (EntryList{{'a', 'b', 'c'}}));
}

struct ExampleCase {
    const char* what;
    EntryList entries;
    Bytes dictionaryStart;
    Bytes fromTable;  // the container from offset 272 on
};

// clang-format off
const ExampleCase kExamples[] = {
    {"two letters fill half a byte", {{'a', 'b'}}, {'a', 'b', 0, 1},
     {0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 1, 0x20, 0, 0, 0, 0, 0x10}},
    {"the most frequent byte over all entries comes first", {{'a', 'b', 'c'}, {'c', 'c'}}, {'c', 'a', 'b', 0, 1},
     {0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 1, 0x2C,
      0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 1, 0x2E, 0, 0, 0, 0, 0x60, 0x00, 0x00}},
    {"equal counts keep the smaller byte first", {{0x41, 0x20, 0x41, 0x20, 0x41, 0x20}}, {0x20, 0x41, 0, 1},
     {0, 0, 0, 2, 0, 0, 0, 6, 0, 0, 1, 0x20, 0, 0, 0, 0, 0x44, 0x40}},
    {"codes ending on a byte boundary still get the extra 0x00", {{'z', 'z', 'z', 'z'}}, {'z', 0, 1},
     {0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 1, 0x20, 0, 0, 0, 0, 0x00, 0x00}},
};
// clang-format on

class EncodeExamples : public testing::TestWithParam<ExampleCase> {};

// In the second example c occurs three times over both entries and takes position 0. So abc
// becomes 01 1000 00, or 0x60, plus its closing 0x00, while cc is four zero bits in a byte of its
// own.
TEST_P(EncodeExamples, GiveTheseBytes) {
    const ExampleCase& c = GetParam();
    const Bytes container = ls11::Encode(c.entries);
    EXPECT_EQ(Bytes(container.begin() + 16,
                    container.begin() + 16 + static_cast<std::ptrdiff_t>(c.dictionaryStart.size())),
              c.dictionaryStart)
        << c.what;
    EXPECT_EQ(Tail(container, 272), c.fromTable) << c.what;
    EXPECT_EQ(ls11::Decode(container), c.entries) << c.what;
}
INSTANTIATE_TEST_SUITE_P(Examples, EncodeExamples, testing::ValuesIn(kExamples));

TEST(Encode, LastTwoPositionsTakeSixteenBits) {
    // Every byte value once keeps the dictionary in byte order; 254 and 255 are written first.
    Bytes entry = {254, 255};
    for (int b = 0; b < 254; ++b) entry.push_back(static_cast<std::uint8_t>(b));
    const Bytes container = ls11::Encode({entry});
    // Positions 254 and 255 have n = 8: prefix 11111110, then the value 0 or 1. With one entry the
    // data starts at offset 288.
    EXPECT_EQ(Bytes(container.begin() + 288, container.begin() + 292),
              (Bytes{0xFE, 0x00, 0xFE, 0x01}));
}

TEST(Encode, LargeTableValuesAreWrittenInFull) {
    const Bytes container = ls11::Encode({Bytes(16777216, 'x')});
    // These four bytes are the unpacked size in the first row; 16777216 is 0x01000000, the
    // smallest length that needs the top byte.
    EXPECT_EQ(Bytes(container.begin() + 276, container.begin() + 280), (Bytes{1, 0, 0, 0}));
}

// Inputs of several shapes: tiny, skewed, uniform, every byte value, many entries.
EntryList RandomEntries(std::mt19937& random) {
    std::uniform_int_distribution<int> entryCount(1, 6);
    std::uniform_int_distribution<int> length(1, 700);
    std::uniform_int_distribution<int> shape(0, 3);
    EntryList entries(static_cast<std::size_t>(entryCount(random)));
    const int kind = shape(random);
    for (Bytes& entry : entries) {
        entry.resize(static_cast<std::size_t>(length(random)));
        for (auto& b : entry) {
            switch (kind) {
                case 0:
                    b = static_cast<std::uint8_t>(random());
                    break;
                case 1:
                    b = static_cast<std::uint8_t>(random() % 5 + 0x80);
                    break;
                case 2:
                    b = static_cast<std::uint8_t>(std::min(random() % 64, random() % 300));
                    break;
                default:
                    b = static_cast<std::uint8_t>(random() % 2 ? 0 : random());
                    break;
            }
        }
    }
    return entries;
}

TEST(Encode, MatchesTheStepByStepEncoderAndRoundTrips) {
    std::mt19937 random(20240611);
    for (int round = 0; round < 300; ++round) {
        const EntryList entries = RandomEntries(random);
        const Bytes container = ls11::Encode(entries);
        ASSERT_EQ(container, ReferenceEncode(entries)) << "round " << round;
        ASSERT_EQ(ls11::Encode(entries), container) << "round " << round;
        ASSERT_EQ(ls11::Decode(container), entries) << "round " << round;
    }
}

// Large enough for the packer that takes bytes two at a time; uniform bytes give runs of 14-
// and 16-bit codes, too long for two pairs between stores, and odd lengths leave tails.
TEST(Encode, LargeInputMatchesTheStepByStepEncoder) {
    std::mt19937 random(4711);
    EntryList entries;
    for (const std::size_t length : {150001u, 3u, 120002u, 1u, 100003u}) {
        Bytes entry(length);
        // entries.size() counts the entries already added, so the three long ones are uniform and
        // the two short ones hold values from 0 to 12, zero most often.
        const bool uniform = entries.size() % 2 == 0;
        for (auto& b : entry)
            b = static_cast<std::uint8_t>(uniform ? random() : random() % 7 * (random() % 3));
        entries.push_back(std::move(entry));
    }
    const Bytes container = ls11::Encode(entries);
    ASSERT_EQ(container, ReferenceEncode(entries));
    ASSERT_EQ(ls11::Decode(container), entries);
}

TEST(Encode, SingleByteEntriesOfEveryValue) {
    // For b other than 0, b occurs twice and 0 once, so b takes position 0 and 0 position 1: the
    // entries pack to 0x00 and 0x40.
    for (int b = 0; b < 256; ++b) {
        const EntryList entries = {{static_cast<std::uint8_t>(b)},
                                   {0, static_cast<std::uint8_t>(b)}};
        ASSERT_EQ(ls11::Encode(entries), ReferenceEncode(entries)) << b;
    }
}

}  // namespace
