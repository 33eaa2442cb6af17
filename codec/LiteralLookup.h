#pragma once

#include <cstdint>
#include <vector>

#include "codec/WeylCode.h"

namespace ls11 {

// Left-aligned codes compare like the values they stand for, and inverted ones the other way
// round; this is the inverted code of 256, so an inverted window above it begins with a literal.
constexpr std::uint64_t kLastInvertedNonLiteral =
    ~(std::uint64_t{WeylCodeOf(256).bits} << (64 - WeylCodeOf(256).length));

// For every 16-bit start of an inverted window that begins with a literal, the dictionary byte
// of that literal; a literal's code has at most 16 bits. Starts of longer codes map to 0.
std::vector<std::uint8_t> LiteralBytesByInvertedLeadingBits(const std::uint8_t* dictionary);

}  // namespace ls11
