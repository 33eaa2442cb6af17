#include "codec/Ls11Encoder.h"

#include <bit>
#include <cstring>
#include <vector>

#include "codec/Ls11Dictionary.h"
#include "codec/Ls11Layout.h"
#include "common/Failure.h"

namespace {

using ls11::kLongMax;

// The Weyl code of a dictionary position x: the prefix and the value bits, n bits each, as
// one right-aligned field of 2n bits.
struct Code {
    std::uint32_t bits;
    std::uint32_t length;
};

constexpr std::array<Code, 256> MakeCodeTable() {
    std::array<Code, 256> table{};
    for (unsigned x = 0; x < 256; ++x) {
        const unsigned n = std::bit_width(x + 2) - 1;  // the largest n with 2^n <= x + 2
        const auto weyl = static_cast<unsigned>(ls11::WeylVal(n));
        table[x] = {(weyl << n) | (x - weyl), 2 * n};
    }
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

// Writes the codes of one entry, MSB first. State: the top `count` bits of `window` are the
// bits not yet stored, everything below them is zero; `out` is where they go. Each flush
// stores whole bytes, leaving at most 7 bits, so three codes of up to 16 bits always fit.
std::size_t PackEntry(const Bytes& entry, const std::array<Code, 256>& codeOfByte,
                      std::uint8_t* out) {
    std::uint8_t* const start = out;
    std::uint64_t window = 0;
    unsigned count = 0;
    auto put = [&](std::uint8_t byte) {
        const Code code = codeOfByte[byte];
        count += code.length;
        window |= std::uint64_t{code.bits} << (64 - count);
    };
    auto flush = [&] {
        StoreBigEndian64(out, window);
        const unsigned whole = count >> 3;
        out += whole;
        window <<= whole * 8;
        count &= 7;
    };
    const std::uint8_t* p = entry.data();
    const std::size_t size = entry.size();
    std::size_t i = 0;
    for (; i + 3 <= size; i += 3) {
        put(p[i]);
        put(p[i + 1]);
        put(p[i + 2]);
        flush();
    }
    for (; i < size; ++i) {
        put(p[i]);
        flush();
    }
    // The last byte always follows: the bits left over at its top, or 0x00 when none are.
    *out++ = static_cast<std::uint8_t>(window >> 56);
    return static_cast<std::size_t>(out - start);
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
    for (std::size_t k = 0; k < n; ++k) data += PackEntry(entries[k], codeOfByte, data);
    container.resize(size);
    return container;
}
