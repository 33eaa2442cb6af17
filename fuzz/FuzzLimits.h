#pragma once

#include <cstddef>
#include <cstdint>

// The most output a fuzz input's entry table may claim in total; larger claims are skipped,
// since the decoder rightly allocates and zero-fills whatever UnpackedSize an entry states. A
// block entry of 50 records stays under 128 KiB (its index addresses 64 KiB), and an input of a
// few kilobytes says nothing more with a larger claim; zero-filling it only costs time.
constexpr std::uint64_t kMaxClaimedBytes = 256u << 10;

// The sum of UnpackedSize over the table as the decoder reads it (0 when there is no table).
inline std::uint64_t ClaimedBytes(const std::uint8_t* data, std::size_t size) {
    auto value = [&](std::size_t o) {
        return std::uint64_t{data[o]} << 24 | std::uint64_t{data[o + 1]} << 16 |
               std::uint64_t{data[o + 2]} << 8 | data[o + 3];
    };
    if (size < 284) return 0;
    const std::uint64_t end = value(280) - 4;  // the table ends before this offset
    std::uint64_t total = 0;
    for (std::size_t row = 272; row + 12 <= end && row + 12 <= size; row += 12)
        total += value(row + 4);
    return total;
}
