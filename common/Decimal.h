#pragma once

#include <charconv>
#include <concepts>
#include <string>

// number in decimal digits, zero-padded on the left to width digits.
template <std::integral Number>
std::u16string DecimalText(Number number, std::size_t width = 0) {
    char digits[24];
    const char* const begin = digits;
    const char* const end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    const auto length = static_cast<std::size_t>(end - begin);
    std::u16string text(width > length ? width - length : 0, u'0');
    text.append(begin, end);
    return text;
}
