#include <gtest/gtest.h>

#include <array>
#include <random>

#include "tests/codec/ContainerBuilder.h"
#include "tests/support/BitWriter.h"
#include "tests/support/StepByStepDecoder.h"

namespace {

void ExpectSameOutcome(const Bytes& container, const std::string& what) {
    const StepByStepOutcome want = StepByStepDecode(container);
    const StepByStepOutcome got = ProductDecode(container);
    ASSERT_EQ(got.decoded, want.decoded)
        << what << ": " << (want.decoded ? "decodes" : "fails at " + want.step) << " step by step";
    if (want.decoded) {
        ASSERT_EQ(got.entries, want.entries) << what;
    } else {
        EXPECT_EQ(got.step, want.step) << what;
        EXPECT_EQ(got.fault, want.fault) << what << " at " << want.step;
    }
}

// A token stream of every kind of token at every bit alignment, so that the decoder's shortcuts
// for runs of literals, for copies and for the last bytes of a stream all meet each other. Now
// and then one bad token: a copy from too far back, a prefix too long, a value too large.
struct Stream {
    Bytes packed;
    std::size_t produced = 0;
};

Stream RandomStream(std::mt19937& random, bool mayFail) {
    BitWriter stream;
    std::size_t produced = 0;
    const int tokens = 1 + static_cast<int>(random() % (random() % 10 == 0 ? 4000 : 80));
    for (int t = 0; t < tokens; ++t) {
        const auto kind = random() % 100;
        if (kind < 60 || produced == 0) {
            stream.weyl(random() % 4 == 0 ? random() % 256 : random() % 14);
            ++produced;
        } else if (kind < 90) {
            const std::size_t distance = 1 + random() % produced;
            const std::size_t lengthValue = random() % 5 == 0 ? random() % 300 : random() % 40;
            stream.weyls({256 + distance, lengthValue});
            produced += lengthValue + 3;
        } else if (kind < 97) {
            // A distance or a length with a long prefix.
            stream.weyls({256 + 1 + random() % produced, 30000 + random() % 100000});
            produced = 0;  // far beyond any UnpackedSize: nothing more is counted
            break;
        } else {
            stream.weyl(256);
        }
    }
    if (mayFail) {
        switch (random() % 4) {
            case 0:
                stream.weyls({256 + produced + 1 + random() % 3, random() % 4});
                break;
            case 1:
                stream.ones(31 + random() % 240).bits("0 1");
                break;
            case 2:
                stream.ones(30).bits("0").field(2 + random() % 1000, 31);
                break;
            default:
                stream.ones(250 + random() % 20);
                break;
        }
    }
    switch (random() % 4) {
        case 0:
            stream.ones(random() % 20);
            break;
        case 1:
            // A distance left pending, or completed by the zero fill bits.
            if (produced > 0) stream.weyl(256 + 1 + random() % produced);
            break;
        default:
            break;
    }
    return {stream.bytes(), produced == 0 ? 100 : produced};
}

TEST(Decode, RandomStreamsMatchTheStepByStepDecoder) {
    std::mt19937 random(1234);
    std::array<std::uint8_t, 256> dictionary;
    for (auto& b : dictionary) b = static_cast<std::uint8_t>(random() | 1);
    for (int round = 0; round < 600; ++round) {
        const Stream stream = RandomStream(random, round % 5 == 4);
        std::size_t unpackedSize = stream.produced + random() % 9;
        if (random() % 4 == 0) unpackedSize = 1 + random() % (stream.produced + 40);
        ExpectSameOutcome(
            SingleEntry(stream.packed, static_cast<std::uint32_t>(unpackedSize), dictionary),
            "round " + std::to_string(round));
    }
}

// Containers of several entries whose table is damaged now and then: a cut container, a first
// DataOffset that is not 276 plus a multiple of 12, an entry without data or past the end, an
// UnpackedSize of 0, a value above 2^31 - 1.
TEST(Decode, RandomContainersMatchTheStepByStepDecoder) {
    std::mt19937 random(99);
    for (int round = 0; round < 400; ++round) {
        const std::size_t n = 1 + random() % 4;
        std::vector<Row> rows;
        Bytes data;
        const auto base = static_cast<std::uint32_t>(276 + 12 * n);
        for (std::size_t k = 0; k < n; ++k) {
            const Stream stream = RandomStream(random, random() % 8 == 0);
            rows.push_back({static_cast<std::uint32_t>(stream.packed.size()),
                            static_cast<std::uint32_t>(stream.produced - random() % 2),
                            base + static_cast<std::uint32_t>(data.size())});
            data.insert(data.end(), stream.packed.begin(), stream.packed.end());
        }
        Row& row = rows[random() % n];
        switch (random() % 12) {
            case 0:
                row.packedSize = 0;
                break;
            case 1:
                row.dataOffset += static_cast<std::uint32_t>(data.size());
                break;
            case 2:
                row.unpackedSize = 0;
                break;
            case 3:
                row.unpackedSize = 0x80000000u + static_cast<std::uint32_t>(random() % 16);
                break;
            case 4:
                rows[0].dataOffset = base - 12 + 1 + static_cast<std::uint32_t>(random() % 23);
                break;
            default:
                break;
        }
        Bytes container = BuildContainer(rows, data);
        if (random() % 12 == 0) container.resize(random() % container.size());
        ExpectSameOutcome(container, "round " + std::to_string(round));
    }
}

}  // namespace
