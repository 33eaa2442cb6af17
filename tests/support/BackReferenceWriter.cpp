/*
 * Packs each entry into a bit stream of Weyl codes, then places the streams in one container. A
 * literal byte is written as its position in a frequency-ordered dictionary, 0 to 255, and a
 * repeated run as two codes: 256 plus the distance, then the length minus 3. Packing comes before
 * the container writer is made, because that writer takes the packed sizes. The hash table starts
 * afresh for each entry, so a reference stays within its own entry.
 */
#include "tests/support/BackReferenceWriter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

#include "codec/ContainerWriter.h"
#include "codec/Ls11Dictionary.h"
#include "codec/WeylCode.h"

namespace ls11 {
namespace {

constexpr std::size_t kMinMatch = 4;
constexpr unsigned kMaxHashBits = 15;

// Appends Weyl codes MSB first; the top `count_` bits of window_ are pending.
class WeylWriter {
public:
    explicit WeylWriter(Bytes& out) : out_(out) {}

    void put(std::uint32_t value) {
        const WeylCode code = WeylCodeOf(value);
        putBits(code.bits, code.length);
    }
    // Pads the last byte with zero bits, which decode as index-0 literals beyond the entry's
    // size and are cut away.
    void close() {
        if (count_ > 0) out_.push_back(static_cast<std::uint8_t>(window_ >> 56));
    }

private:
    // At most 7 bits are pending on entry, so a piece of up to 32 bits fits the window; longer
    // codes go in two pieces, high bits first. With 3 bits pending and 10 added, one byte leaves
    // and 5 bits stay.
    void putBits(std::uint64_t bits, unsigned length) {
        if (length > 32) {
            putBits(bits >> 32, length - 32);
            bits &= 0xFFFFFFFF;
            length = 32;
        }
        count_ += length;
        window_ |= bits << (64 - count_);
        while (count_ >= 8) {
            out_.push_back(static_cast<std::uint8_t>(window_ >> 56));
            window_ <<= 8;
            count_ -= 8;
        }
    }

    Bytes& out_;
    std::uint64_t window_ = 0;
    unsigned count_ = 0;
};

// Reads four bytes, so the caller must have that many left. The shift stays below 32 because
// hashBits is at least 4.
std::uint32_t Hash4(const std::uint8_t* p, unsigned hashBits) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return (v * 2654435761u) >> (32 - hashBits);
}

Bytes PackEntry(const Bytes& entry, const std::array<std::uint8_t, 256>& positionOf) {
    Bytes out;
    out.reserve(entry.size() + 16);
    WeylWriter writer(out);
    // A table no larger than the entry needs, so that small entries stay cheap.
    const unsigned hashBits =
        std::clamp<unsigned>(static_cast<unsigned>(std::bit_width(entry.size())), 4, kMaxHashBits);
    std::vector<std::int64_t> lastSeen(std::size_t{1} << hashBits, -1);
    const std::uint8_t* p = entry.data();
    const std::size_t size = entry.size();
    std::size_t i = 0;
    while (i < size) {
        std::size_t length = 0;
        std::size_t distance = 0;
        if (i + kMinMatch <= size) {
            const std::uint32_t h = Hash4(p + i, hashBits);
            const std::int64_t candidate = lastSeen[h];
            lastSeen[h] = static_cast<std::int64_t>(i);
            // The candidate may be a mere hash collision, so the bytes themselves are compared. A
            // run may overlap its source: in eight equal bytes, position 1 matches position 0 with
            // distance 1 and length 7, written as 257 and 4.
            if (candidate >= 0) {
                const auto from = static_cast<std::size_t>(candidate);
                while (i + length < size && p[from + length] == p[i + length]) ++length;
                distance = i - from;
            }
        }
        if (length >= kMinMatch) {
            writer.put(static_cast<std::uint32_t>(256 + distance));
            writer.put(static_cast<std::uint32_t>(length - 3));
            // Position i is already in the table; the positions skipped by the match are added so
            // that later runs can start inside it.
            for (std::size_t k = 1; k < length && i + k + kMinMatch <= size; ++k)
                lastSeen[Hash4(p + i + k, hashBits)] = static_cast<std::int64_t>(i + k);
            i += length;
        } else {
            writer.put(positionOf[p[i]]);
            ++i;
        }
    }
    writer.close();
    return out;
}

}  // namespace

Bytes EncodeWithBackReferences(const EntryList& entries) {
    const Dictionary dictionary = FrequencyOrderedDictionary(CountEntryBytes(entries));
    // Inverts the dictionary. This relies on each byte value occurring there once; a missing value
    // would keep position 0 and decode as another byte.
    std::array<std::uint8_t, 256> positionOf{};
    for (unsigned position = 0; position < 256; ++position)
        positionOf[dictionary[position]] = static_cast<std::uint8_t>(position);

    std::vector<Bytes> packed;
    packed.reserve(entries.size());
    std::vector<std::uint64_t> packedSizes;
    for (const Bytes& entry : entries) {
        packed.push_back(PackEntry(entry, positionOf));
        packedSizes.push_back(packed.back().size());
    }
    ContainerWriter writer(dictionary, entries, packedSizes);
    for (std::size_t k = 0; k < entries.size(); ++k)
        std::memcpy(writer.data(k).data(), packed[k].data(), packed[k].size());
    return std::move(writer).take();
}

}  // namespace ls11
