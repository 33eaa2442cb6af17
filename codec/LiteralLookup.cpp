#include "codec/LiteralLookup.h"

#include <bit>
#include <cstring>

#include "codec/Ls11Layout.h"

std::vector<std::uint8_t> LiteralBytesByLeadingBits(const std::uint8_t* dictionary) {
    std::vector<std::uint8_t> table(std::size_t{1} << 16);
    for (unsigned x = 0; x < 256; ++x) {
        const auto n = static_cast<unsigned>(std::bit_width(x + 2) - 1);
        const auto weyl = static_cast<unsigned>(ls11::WeylVal(n));
        const unsigned code = (weyl << n) | (x - weyl);  // 2n bits
        const unsigned spare = 16 - 2 * n;
        std::memset(table.data() + (code << spare), dictionary[x], std::size_t{1} << spare);
    }
    return table;
}
