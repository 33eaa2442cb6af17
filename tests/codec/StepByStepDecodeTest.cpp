#include <gtest/gtest.h>

#include <array>
#include <random>

#include "codec/Ls11Decoder.h"
#include "tests/codec/ContainerBuilder.h"
#include "tests/support/BitWriter.h"

namespace {

// One entry decoded as described step by step: a bit at a time, the prefix, then its value
// bits, tokens applied in order, an unfinished token dropped, the indices mapped and the
// result cut or padded with 0x00. Streams given to it hold no failure.
Bytes ReferenceDecode(const Bytes& packed, std::size_t unpackedSize,
                      const std::array<std::uint8_t, 256>& dictionary) {
    std::size_t bit = 0;
    const std::size_t bits = packed.size() * 8;
    auto next = [&] { return (packed[bit / 8] >> (7 - bit % 8)) & 1; };
    std::vector<std::uint8_t> indices;
    std::uint64_t pending = 0;
    for (;;) {
        unsigned n = 1;
        while (bit < bits && next() == 1) ++n, ++bit;
        if (bit == bits) break;
        ++bit;  // the prefix's zero-bit
        if (bits - bit < n) break;
        std::uint64_t value = 0;
        for (unsigned i = 0; i < n; ++i)
            value = value * 2 + static_cast<std::uint64_t>(next()), ++bit;
        value += (std::uint64_t{1} << n) - 2;
        if (pending != 0) {
            for (std::uint64_t i = 0; i < value + 3; ++i)
                indices.push_back(indices[indices.size() - static_cast<std::size_t>(pending)]);
            pending = 0;
        } else if (value >= 256) {
            pending = value - 256;
        } else {
            indices.push_back(static_cast<std::uint8_t>(value));
        }
    }
    Bytes out;
    for (std::uint8_t index : indices) out.push_back(dictionary[index]);
    out.resize(unpackedSize, 0x00);
    return out;
}

// Streams of every kind of token at every bit alignment, so that the decoder's shortcuts for
// runs of literals, for copies and for the last bytes of a stream all meet each other.
TEST(Decode, RandomStreamsMatchTheStepByStepDecoder) {
    std::mt19937 random(1234);
    std::array<std::uint8_t, 256> dictionary;
    for (auto& b : dictionary) b = static_cast<std::uint8_t>(random() | 1);
    for (int round = 0; round < 400; ++round) {
        BitWriter stream;
        std::size_t produced = 0;
        const int tokens = 1 + static_cast<int>(random() % (round % 10 == 0 ? 4000 : 80));
        for (int t = 0; t < tokens; ++t) {
            const auto kind = random() % 100;
            if (kind < 70 || produced == 0) {
                stream.weyl(random() % 4 == 0 ? random() % 256 : random() % 14);
                ++produced;
            } else if (kind < 90) {
                const std::size_t distance = 1 + random() % produced;
                const std::size_t lengthValue = random() % 5 == 0 ? random() % 300 : random() % 12;
                stream.weyls({256 + distance, lengthValue});
                produced += lengthValue + 3;
            } else {
                stream.weyl(256);
            }
        }
        switch (random() % 4) {
            case 0:
                stream.ones(random() % 20);
                break;
            case 1:
                // A distance left pending, or completed by the zero fill bits.
                stream.weyl(256 + 1 + random() % produced);
                break;
            default:
                break;
        }
        const Bytes packed = stream.bytes();
        std::size_t unpackedSize = produced + random() % 9;
        if (random() % 4 == 0) unpackedSize = 1 + random() % (produced + 40);

        const Bytes container =
            SingleEntry(packed, static_cast<std::uint32_t>(unpackedSize), dictionary);
        ASSERT_EQ(ls11::Decode(container)[0], ReferenceDecode(packed, unpackedSize, dictionary))
            << "round " << round;
    }
}

}  // namespace
