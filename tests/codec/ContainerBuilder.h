#pragma once

#include <array>
#include <cstdint>
#include <numeric>
#include <vector>

#include "codec/Bytes.h"

// Lays out a container by hand: any header, dictionary and table rows, then raw data bytes.
struct Row {
    std::uint32_t packedSize;
    std::uint32_t unpackedSize;
    std::uint32_t dataOffset;
};

inline std::array<std::uint8_t, 256> IdentityDictionary() {
    std::array<std::uint8_t, 256> dictionary;
    std::iota(dictionary.begin(), dictionary.end(), 0);
    return dictionary;
}

inline void AppendBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

inline Bytes BuildContainer(
    const std::vector<Row>& rows, const Bytes& data,
    const std::array<std::uint8_t, 256>& dictionary = IdentityDictionary()) {
    Bytes out;
    out.reserve(276 + 12 * rows.size() + data.size());
    out.insert(out.end(), {'L', 'S', '1', '1'});
    out.resize(16, 0);
    out.insert(out.end(), dictionary.begin(), dictionary.end());
    for (const Row& row : rows) {
        AppendBigEndian(out, row.packedSize);
        AppendBigEndian(out, row.unpackedSize);
        AppendBigEndian(out, row.dataOffset);
    }
    AppendBigEndian(out, 0);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// One entry whose packed data directly follows the table.
inline Bytes SingleEntry(const Bytes& packed, std::uint32_t unpackedSize,
                         const std::array<std::uint8_t, 256>& dictionary = IdentityDictionary()) {
    return BuildContainer({{static_cast<std::uint32_t>(packed.size()), unpackedSize, 288}}, packed,
                          dictionary);
}
