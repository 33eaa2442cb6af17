#pragma once

#include <cstddef>
#include <cstdint>

// The fixed parts of a container: 16 header bytes, the 256-byte dictionary, then 12 bytes per
// entry (PackedSize, UnpackedSize, DataOffset, each big-endian) closed by four zero bytes.
namespace ls11 {
constexpr std::size_t kHeaderSize = 16;
constexpr std::size_t kDictionaryOffset = 16;
constexpr std::size_t kDictionarySize = 256;
constexpr std::size_t kTableOffset = kDictionaryOffset + kDictionarySize;  // 272
constexpr std::size_t kTableRowSize = 12;
constexpr std::size_t kTableEndSize = 4;
// Entry 0's DataOffset, which tells the decoder how long the table is.
constexpr std::size_t kFirstDataOffsetField = kTableOffset + 8;   // 280
constexpr std::size_t kFixedSize = kTableOffset + kTableEndSize;  // 276, plus 12 per entry

constexpr std::uint8_t kHeaderString[kHeaderSize] = {0x4C, 0x53, 0x31, 0x31};
constexpr std::int64_t kLongMax = 2147483647;  // the largest signed 32-bit value

// WeylVal[n] = 2^n - 2: the smallest value whose Weyl code has an n-bit prefix (n = 1..31).
constexpr std::int64_t WeylVal(unsigned n) {
    return (std::int64_t{1} << n) - 2;
}
constexpr unsigned kMaxPrefixBits = 31;
}  // namespace ls11
