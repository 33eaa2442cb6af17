#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Whole numbers as the cells of a table write them.

inline bool IsDigits(std::u16string_view text) {
    if (text.empty()) return false;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

// The number that text writes, with an optional sign and spaces, tabs or line breaks around
// it; nullopt for any other text and for a number beyond an int.
inline std::optional<int> ReadInteger(std::u16string_view text) {
    constexpr std::u16string_view kSpace = u" \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::u16string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
    const bool negative = text.front() == u'-';
    if (negative || text.front() == u'+') text.remove_prefix(1);
    if (!IsDigits(text)) return std::nullopt;
    std::int64_t value = 0;
    for (const char16_t digit : text) {
        value = value * 10 + (digit - u'0');
        if (value > std::int64_t{1} << 31) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}
