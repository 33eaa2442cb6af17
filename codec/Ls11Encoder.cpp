#include "codec/Ls11Encoder.h"

#include <bit>
#include <cstring>
#include <vector>

#include "codec/Ls11Dictionary.h"
#include "codec/Ls11Layout.h"
#include "codec/WeylCode.h"
#include "common/Failure.h"

namespace {

using ls11::kLongMax;

using Code = ls11::WeylCode;

constexpr std::array<Code, 256> MakeCodeTable() {
    std::array<Code, 256> table{};
    for (unsigned x = 0; x < 256; ++x) table[x] = ls11::WeylCodeOf(x);
    return table;
}
constexpr std::array<Code, 256> kCodeOfPosition = MakeCodeTable();

void StoreBigEndian64(std::uint8_t* at, std::uint64_t value) {
    if constexpr (std::endian::native == std::endian::little) value = __builtin_bswap64(value);
    std::memcpy(at, &value, sizeof value);
}

void StoreBigEndian32(std::uint8_t* at, std::uint32_t value) {
    for (int i = 3; i >= 0; --i) {
        at[i] = static_cast<std::uint8_t>(value);
        value >>= 8;
    }
}

// Room for the writer's 8-byte stores past the last packed byte.
constexpr std::size_t kStoreSlack = 8;

// Codes left-aligned in 64 bits, with their lengths, for one byte or for a pair of bytes.
struct CodeTable {
    std::vector<std::uint64_t> bits;
    std::vector<std::uint8_t> length;
};

CodeTable ByteCodes(const std::array<Code, 256>& codeOfByte) {
    CodeTable table{std::vector<std::uint64_t>(256), std::vector<std::uint8_t>(256)};
    for (std::size_t b = 0; b < 256; ++b) {
        table.bits[b] = std::uint64_t{codeOfByte[b].bits} << (64 - codeOfByte[b].length);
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

// Below this many packed bytes, building the pair table costs more than it saves.
constexpr std::size_t kPairTableFrom = 256 * 1024;

// Writes codes MSB first. State: the top `count_` bits of window_ are the bits not yet stored,
// everything below them is zero. Each flush stores whole bytes, leaving at most 7 bits, so
// 57 more bits always fit.
class CodeWriter {
public:
    explicit CodeWriter(std::uint8_t* out) : out_(out) {}

    void put(std::uint64_t leftAligned, unsigned length) {
        window_ |= leftAligned >> count_;
        count_ += length;
    }
    void flush() {
        StoreBigEndian64(out_, window_);
        out_ += count_ >> 3;
        window_ <<= count_ & ~7u;
        count_ &= 7;
    }
    // The last byte always follows: the bits left over at its top, or 0x00 when none are.
    std::uint8_t* finish() {
        *out_++ = static_cast<std::uint8_t>(window_ >> 56);
        return out_;
    }

private:
    std::uint8_t* out_;
    std::uint64_t window_ = 0;
    unsigned count_ = 0;
};

// Three codes of at most 16 bits between flushes.
std::uint8_t* PackByBytes(const Bytes& entry, const CodeTable& codes, std::uint8_t* out) {
    CodeWriter writer(out);
    auto put = [&](std::uint8_t byte) { writer.put(codes.bits[byte], codes.length[byte]); };
    const std::uint8_t* p = entry.data();
    const std::size_t size = entry.size();
    std::size_t i = 0;
    for (; i + 3 <= size; i += 3) {
        put(p[i]);
        put(p[i + 1]);
        put(p[i + 2]);
        writer.flush();
    }
    for (; i < size; ++i) {
        put(p[i]);
        writer.flush();
    }
    return writer.finish();
}

// Two pairs of codes between flushes when they fit in 57 bits, as nearly all do.
std::uint8_t* PackByPairs(const Bytes& entry, const CodeTable& byteCodes,
                          const CodeTable& pairCodes, std::uint8_t* out) {
    CodeWriter writer(out);
    const std::uint8_t* p = entry.data();
    const std::size_t size = entry.size();
    std::size_t i = 0;
    for (; i + 4 <= size; i += 4) {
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
            writer.flush();
        writer.put(pairCodes.bits[second], secondLength);
        writer.flush();
    }
    for (; i < size; ++i) {
        writer.put(byteCodes.bits[p[i]], byteCodes.length[p[i]]);
        writer.flush();
    }
    return writer.finish();
}

}  // namespace

Bytes EncodeContainer(const EntryList& entries, const char*& procName) {
    procName = "Sub_CountBin";
    const std::size_t n = entries.size();
    std::vector<ByteCounts> entryCounts;
    entryCounts.reserve(n);
    ByteCounts total{};
    for (const Bytes& entry : entries) {
        entryCounts.push_back(CountBytes(entry));
        for (std::size_t b = 0; b < 256; ++b) total[b] += entryCounts.back()[b];
    }
    const Dictionary dictionary = OrderByFrequency(total);
    std::array<Code, 256> codeOfByte{};
    for (unsigned position = 0; position < 256; ++position)
        codeOfByte[dictionary[position]] = kCodeOfPosition[position];

    // Every entry's packed size is known from its counts: its code bits, whole bytes, plus
    // the always-appended last byte.
    procName = "Sub_InitHeaderPos";
    std::vector<std::uint64_t> packedSizes(n);
    std::uint64_t dataSize = 0;
    for (std::size_t k = 0; k < n; ++k) {
        if (entries[k].size() > static_cast<std::size_t>(kLongMax)) RaiseOverflow();
        std::uint64_t bits = 0;
        for (std::size_t b = 0; b < 256; ++b) bits += entryCounts[k][b] * codeOfByte[b].length;
        packedSizes[k] = bits / 8 + 1;
        dataSize += packedSizes[k];
    }
    procName = "Sub_PutCode";  // the last operation entered while the entries are packed
    if (dataSize > static_cast<std::uint64_t>(kLongMax)) RaiseOverflow();
    procName = "Sub_CreateHeaderPos";
    const std::size_t dataStart = ls11::kFixedSize + ls11::kTableRowSize * n;
    if (dataStart + dataSize > static_cast<std::uint64_t>(kLongMax)) RaiseOverflow();

    const std::size_t size = dataStart + static_cast<std::size_t>(dataSize);
    Bytes container;
    container.reserve(size + kStoreSlack);
    container.resize(size + kStoreSlack);
    std::uint8_t* row = container.data() + ls11::kTableOffset;
    std::size_t offset = dataStart;
    for (std::size_t k = 0; k < n; ++k, row += ls11::kTableRowSize) {
        StoreBigEndian32(row, static_cast<std::uint32_t>(packedSizes[k]));
        StoreBigEndian32(row + 4, static_cast<std::uint32_t>(entries[k].size()));
        StoreBigEndian32(row + 8, static_cast<std::uint32_t>(offset));
        offset += packedSizes[k];
    }

    procName = "Fnc_CombineEncodeVal";
    std::memcpy(container.data(), ls11::kHeaderString, ls11::kHeaderSize);
    std::memcpy(container.data() + ls11::kDictionaryOffset, dictionary.data(),
                ls11::kDictionarySize);
    std::uint8_t* data = container.data() + dataStart;
    const CodeTable byteCodes = ByteCodes(codeOfByte);
    if (dataSize >= kPairTableFrom) {
        const CodeTable pairCodes = PairCodes(byteCodes);
        for (const Bytes& entry : entries) data = PackByPairs(entry, byteCodes, pairCodes, data);
    } else {
        for (const Bytes& entry : entries) data = PackByBytes(entry, byteCodes, data);
    }
    container.resize(size);
    return container;
}
