/*
 * Builds containers in memory so that a test controls each size and offset in the table, wrong
 * ones included. BuildContainer writes the header, the dictionary, the rows, a zero word and the
 * data in that order, and checks none of the row values. SingleEntry and ThreeEntries work out the
 * offsets for data laid end to end and pass the claimed sizes through.
 */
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
    // Counted from the start of the container, not from the start of the data.
    std::uint32_t dataOffset;
};

// Index i stands for byte i, so expected output can be written as the token values themselves.
inline std::array<std::uint8_t, 256> IdentityDictionary() {
    std::array<std::uint8_t, 256> dictionary;
    std::iota(dictionary.begin(), dictionary.end(), 0);
    return dictionary;
}

inline void AppendBigEndian(Bytes& out, std::uint32_t value) {
    // Highest byte first: 300 becomes 00 00 01 2C.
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
    // These four bytes belong to the layout: with n rows the data starts at 276 + 12 * n, and the
    // decoder derives n from the first offset.
    AppendBigEndian(out, 0);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// One entry whose packed data directly follows the table.
inline Bytes SingleEntry(const Bytes& packed, std::uint32_t unpackedSize,
                         const std::array<std::uint8_t, 256>& dictionary = IdentityDictionary()) {
    // 288 is 276 + 12, the end of a one-row table.
    return BuildContainer({{static_cast<std::uint32_t>(packed.size()), unpackedSize, 288}}, packed,
                          dictionary);
}

// Three entries with the given packed data and claims.
inline Bytes ThreeEntries(const Bytes& first, std::uint32_t claim0, const Bytes& second,
                          std::uint32_t claim1, const Bytes& third, std::uint32_t claim2) {
    Bytes data = first;
    data.insert(data.end(), second.begin(), second.end());
    data.insert(data.end(), third.begin(), third.end());
    // Three rows take 36 bytes, so the data starts at 312.
    const std::uint32_t base = 276 + 36;
    const auto size0 = static_cast<std::uint32_t>(first.size());
    const auto size1 = static_cast<std::uint32_t>(second.size());
    const auto size2 = static_cast<std::uint32_t>(third.size());
    return BuildContainer({{size0, claim0, base},
                           {size1, claim1, base + size0},
                           {size2, claim2, base + size0 + size1}},
                          data);
}
