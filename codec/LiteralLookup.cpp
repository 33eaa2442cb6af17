/*
 * Spreads the 256 literal codes over a 65536-entry table, so one lookup on 16 window bits yields
 * the byte.
 */
#include "codec/LiteralLookup.h"

#include <algorithm>
#include <cstring>

#include "codec/WeylCode.h"

namespace ls11 {

std::vector<std::uint8_t> LiteralBytesByInvertedLeadingBits(const std::uint8_t* dictionary) {
    std::vector<std::uint8_t> table(std::size_t{1} << 16);
    for (unsigned x = 0; x < 256; ++x) {
        const WeylCode code = WeylCodeOf(x);
        const unsigned spare = 16 - code.length;
        // Every index starting with the code gets its byte: a 12-bit code leaves 4 spare bits and
        // fills 16 entries.
        std::memset(table.data() + (code.bits << spare), dictionary[x], std::size_t{1} << spare);
    }
    // Inverting 16 bits turns index i into 0xFFFF - i.
    std::reverse(table.begin(), table.end());
    return table;
}

}  // namespace ls11
