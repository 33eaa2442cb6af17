#include "codec/Ls11Encoder.h"

#include <array>
#include <bit>
#include <cassert>
#include <cstring>
#include <new>
#include <span>
#include <vector>

#include "codec/ContainerWriter.h"
#include "codec/Ls11Dictionary.h"
#include "codec/Ls11Failure.h"
#include "codec/WeylCode.h"

namespace ls11 {
namespace {

// Below this many packed bytes, building the pair table costs more than it saves.
constexpr std::size_t kPairTableFrom = 256 * 1024;

void StoreBigEndian64(std::uint8_t* at, std::uint64_t value) {
    if constexpr (std::endian::native == std::endian::little) value = __builtin_bswap64(value);
    std::memcpy(at, &value, sizeof value);
}

// Codes left-aligned in 64 bits, with their lengths, for one byte or for a pair of bytes.
struct CodeTable {
    std::vector<std::uint64_t> bits;
    std::vector<std::uint8_t> length;
};

// A table as the packers read it: by value, so that the compiler need not load the pointers
// again after every store of a packed byte, which could alias anything.
struct Codes {
    const std::uint64_t* bits;
    const std::uint8_t* length;
};

Codes View(const CodeTable& table) {
    return {table.bits.data(), table.length.data()};
}

CodeTable ByteCodes(const std::array<WeylCode, 256>& codeOfByte) {
    CodeTable table{std::vector<std::uint64_t>(256), std::vector<std::uint8_t>(256)};
    for (std::size_t b = 0; b < 256; ++b) {
        table.bits[b] = codeOfByte[b].bits << (64 - codeOfByte[b].length);
        table.length[b] = static_cast<std::uint8_t>(codeOfByte[b].length);
    }
    return table;
}

// Indexed by two bytes as a little-endian 16-bit load gives them: the first byte is the low
// half of the index.
CodeTable PairCodes(const CodeTable& byteCodes) {
    CodeTable table{std::vector<std::uint64_t>(65536), std::vector<std::uint8_t>(65536)};
    for (std::size_t second = 0; second < 256; ++second) {
        for (std::size_t first = 0; first < 256; ++first) {
            const std::size_t pair = second << 8 | first;
            const unsigned firstLength = byteCodes.length[first];
            table.bits[pair] = byteCodes.bits[first] | byteCodes.bits[second] >> firstLength;
            table.length[pair] = static_cast<std::uint8_t>(firstLength + byteCodes.length[second]);
        }
    }
    return table;
}

// Writes codes MSB first into an entry's exact share of the container. State: the top
// `count_` bits of window_ are the bits not yet stored, everything below them is zero. A flush
// stores whole bytes, leaving at most 7 bits, so 57 more bits always fit; a whole-word flush
// also writes zero bytes beyond them, and may do so only while the word stays inside the
// entry's bytes.
class CodeWriter {
public:
    explicit CodeWriter(std::span<std::uint8_t> out)
        : out_(out.data()), end_(out.data() + out.size()) {}

    void put(std::uint64_t leftAligned, unsigned length) {
        window_ |= leftAligned >> count_;
        count_ += length;
    }
    // Whether `words` whole-word flushes in a row stay inside the entry's bytes.
    bool hasRoomForWords(std::size_t words) const {
        return static_cast<std::size_t>(end_ - out_) >= 8 * words;
    }
    void flushWord() {
        StoreBigEndian64(out_, window_);
        out_ += count_ >> 3;
        window_ <<= count_ & ~7u;
        count_ &= 7;
    }
    void flushBytes() {
        for (; count_ >= 8; count_ -= 8) {
            *out_++ = static_cast<std::uint8_t>(window_ >> 56);
            window_ <<= 8;
        }
    }
    // The last byte always follows: the bits left over at its top, or 0x00 when none are.
    void finish() {
        flushBytes();
        *out_++ = static_cast<std::uint8_t>(window_ >> 56);
        assert(out_ == end_);
    }

private:
    std::uint8_t* out_;
    std::uint8_t* const end_;
    std::uint64_t window_ = 0;
    unsigned count_ = 0;
};

// Three codes of at most 16 bits between flushes.
void PackByBytes(const Bytes& entry, Codes codes, std::span<std::uint8_t> out) {
    CodeWriter writer(out);
    auto put = [&](std::uint8_t byte) { writer.put(codes.bits[byte], codes.length[byte]); };
    const std::uint8_t* p = entry.data();
    const std::size_t size = entry.size();
    std::size_t i = 0;
    for (; i + 3 <= size && writer.hasRoomForWords(1); i += 3) {
        put(p[i]);
        put(p[i + 1]);
        put(p[i + 2]);
        writer.flushWord();
    }
    for (; i < size; ++i) {
        put(p[i]);
        writer.flushBytes();
    }
    writer.finish();
}

// Two pairs of codes between flushes when they fit in 57 bits, as nearly all do.
void PackByPairs(const Bytes& entry, Codes byteCodes, Codes pairCodes,
                 std::span<std::uint8_t> out) {
    CodeWriter writer(out);
    const std::uint8_t* p = entry.data();
    const std::size_t size = entry.size();
    std::size_t i = 0;
    for (; i + 4 <= size && writer.hasRoomForWords(2); i += 4) {
        std::uint16_t first;
        std::uint16_t second;
        std::memcpy(&first, p + i, 2);
        std::memcpy(&second, p + i + 2, 2);
        if constexpr (std::endian::native == std::endian::big) {
            first = static_cast<std::uint16_t>(first << 8 | first >> 8);
            second = static_cast<std::uint16_t>(second << 8 | second >> 8);
        }
        const unsigned firstLength = pairCodes.length[first];
        const unsigned secondLength = pairCodes.length[second];
        writer.put(pairCodes.bits[first], firstLength);
        if (firstLength + secondLength > 50) [[unlikely]]
            writer.flushWord();
        writer.put(pairCodes.bits[second], secondLength);
        writer.flushWord();
    }
    for (; i < size; ++i) {
        writer.put(byteCodes.bits[p[i]], byteCodes.length[p[i]]);
        writer.flushBytes();
    }
    writer.finish();
}

// The code of every byte value: the Weyl code of its place in the dictionary.
std::array<WeylCode, 256> CodeOfByte(const Dictionary& dictionary) {
    std::array<WeylCode, 256> codeOfByte{};
    for (unsigned position = 0; position < 256; ++position)
        codeOfByte[dictionary[position]] = WeylCodeOf(position);
    return codeOfByte;
}

// Every entry's packed size follows from its counts: its code bits, whole bytes, plus the
// always-appended last byte.
std::vector<std::uint64_t> PackedSizes(const std::vector<ByteCounts>& entryCounts,
                                       const std::array<WeylCode, 256>& codeOfByte) {
    std::vector<std::uint64_t> sizes;
    try {
        sizes.resize(entryCounts.size());
    } catch (const std::bad_alloc&) {
        Fail(Fault::OutOfMemory, Step::InitHeaderPos);
    }
    for (std::size_t k = 0; k < entryCounts.size(); ++k) {
        std::uint64_t bits = 0;
        for (std::size_t b = 0; b < 256; ++b) bits += entryCounts[k][b] * codeOfByte[b].length;
        sizes[k] = bits / 8 + 1;
    }
    return sizes;
}

}  // namespace

Bytes Encode(const EntryList& entries) {
    const std::vector<ByteCounts> entryCounts = CountEntryBytes(entries);
    const Dictionary dictionary = FrequencyOrderedDictionary(entryCounts);
    const std::array<WeylCode, 256> codeOfByte = CodeOfByte(dictionary);
    const std::vector<std::uint64_t> packedSizes = PackedSizes(entryCounts, codeOfByte);
    ContainerWriter writer(dictionary, entries, packedSizes);

    std::uint64_t dataSize = 0;
    for (const std::uint64_t size : packedSizes) dataSize += size;
    CodeTable byteCodes;
    CodeTable pairCodes;
    try {
        byteCodes = ByteCodes(codeOfByte);
        if (dataSize >= kPairTableFrom) pairCodes = PairCodes(byteCodes);
    } catch (const std::bad_alloc&) {
        Fail(Fault::OutOfMemory, Step::CombineEncodeVal);
    }
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (pairCodes.bits.empty())
            PackByBytes(entries[k], View(byteCodes), writer.data(k));
        else
            PackByPairs(entries[k], View(byteCodes), View(pairCodes), writer.data(k));
    }
    return std::move(writer).take();
}

}  // namespace ls11
