#pragma once

#include <charconv>
#include <cstdint>
#include <string>

// value in decimal digits, zero-padded on the left to width digits.
inline std::u16string Decimal(std::int64_t value, std::size_t width = 0) {
    char digits[24];
    const char* const begin = digits;
    const char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const auto length = static_cast<std::size_t>(end - begin);
    std::u16string text(width > length ? width - length : 0, u'0');
    text.append(begin, end);
    return text;
}
