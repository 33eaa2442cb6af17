#pragma once

#include <cstddef>
#include <cstdint>

namespace ls11 {

// Where the entry's output goes: every index is counted (the logical length of the decoded
// entry), but only the first `capacity` are stored, already mapped through the dictionary.
struct Output {
    const std::uint8_t* dictionary;
    const std::uint8_t* literalByInvertedLeadingBits;
    std::uint8_t* bytes;
    std::uint64_t capacity;
};

// Decodes one entry's token stream into output; returns the logical number of indices, of
// which the first `capacity` are stored. An unfinished last token is dropped; a bad token
// throws Failure with its step. With a capacity of 0 it only checks the tokens.
std::int64_t DecodeTokens(const Output& output, const std::uint8_t* packed, std::size_t size);

}  // namespace ls11
