#pragma once

#include <bit>
#include <cstdint>

#include "codec/Ls11Layout.h"

namespace ls11 {
// The Weyl code of a value: n - 1 one-bits and a zero-bit (together 2^n - 2 in n bits), then the
// value minus 2^n - 2 in n bits, as one right-aligned field of 2n bits.
struct WeylCode {
    std::uint32_t bits;
    std::uint32_t length;
};

// For values below 65534, whose codes fit 32 bits.
constexpr WeylCode WeylCodeOf(unsigned value) {
    const unsigned n = std::bit_width(value + 2) - 1;  // the largest n with 2^n <= value + 2
    const auto weyl = static_cast<unsigned>(WeylVal(n));
    return {(weyl << n) | (value - weyl), 2 * n};
}
}  // namespace ls11
