#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

// Scans of long UTF-16 texts (a whole table, a biography) for one or two code units, four units
// at a time: a word of four units holds a unit when one of its 16-bit lanes, XORed with the
// unit, is zero.

namespace text_scan {

constexpr std::uint64_t kLowBits = 0x0001'0001'0001'0001;
constexpr std::uint64_t kHighBits = 0x8000'8000'8000'8000;

inline std::uint64_t Word(const char16_t* units) {
    std::uint64_t word;
    std::memcpy(&word, units, sizeof word);
    return word;
}

// Non-zero when a lane of word equals the lane of pattern.
inline std::uint64_t SameLane(std::uint64_t word, std::uint64_t pattern) {
    const std::uint64_t differ = word ^ pattern;
    return (differ - kLowBits) & ~differ & kHighBits;
}

}  // namespace text_scan

// Where unit first is in text at or after from, or npos.
inline std::size_t FindUnit(std::u16string_view text, char16_t unit, std::size_t from) {
    const std::uint64_t pattern = std::uint64_t{unit} * text_scan::kLowBits;
    std::size_t at = from;
    while (at + 4 <= text.size() && !text_scan::SameLane(text_scan::Word(&text[at]), pattern))
        at += 4;
    for (; at < text.size(); ++at) {
        if (text[at] == unit) return at;
    }
    return text.npos;
}

// Whether text holds a or b.
inline bool HoldsUnit(std::u16string_view text, char16_t a, char16_t b) {
    const std::uint64_t first = std::uint64_t{a} * text_scan::kLowBits;
    const std::uint64_t second = std::uint64_t{b} * text_scan::kLowBits;
    std::size_t at = 0;
    for (; at + 4 <= text.size(); at += 4) {
        const std::uint64_t word = text_scan::Word(&text[at]);
        if (text_scan::SameLane(word, first) | text_scan::SameLane(word, second)) return true;
    }
    return std::any_of(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(),
                       [a, b](char16_t c) { return c == a || c == b; });
}

// Whether two texts are the same, compared as bytes.
inline bool SameText(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}
