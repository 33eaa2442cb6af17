#pragma once

#include <bit>
#include <cstdint>

#include "codec/Ls11Layout.h"

namespace ls11 {

// The Weyl code of a value: n - 1 one-bits and a zero-bit (together 2^n - 2 in n bits), then
// the value minus 2^n - 2 in n bits, as one right-aligned field of 2n bits.
struct WeylCode {
    std::uint64_t bits;
    unsigned length;
};

// For every value up to 2^31 - 1, whose code has at most 62 bits.
constexpr WeylCode WeylCodeOf(std::uint32_t value) {
    const auto n = static_cast<unsigned>(std::bit_width(std::uint64_t{value} + 2) - 1);
    const auto weyl = static_cast<std::uint64_t>(WeylVal(n));
    return {(weyl << n) | (value - weyl), 2 * n};
}

static_assert(WeylCodeOf(0).bits == 0b00 && WeylCodeOf(0).length == 2);
static_assert(WeylCodeOf(65).bits == 0b111110'000011 && WeylCodeOf(65).length == 12);
static_assert(WeylCodeOf(258).bits == 0b11111110'00000100 && WeylCodeOf(258).length == 16);
static_assert(WeylCodeOf(2147483647).length == 62);

}  // namespace ls11
