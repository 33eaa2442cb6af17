#pragma once

#include <iconv.h>

#include <cstdint>
#include <optional>

// The C library's iconv asked about one code page 932 code (a byte below 0x100, else
// lead << 8 | trail) or one UTF-16 unit at a time: what the checked-in tables of
// biography/Cp932Table.cpp are written from and tested against.
class IconvCp932 {
public:
    // Throws std::runtime_error when the C library knows no "CP932".
    IconvCp932();
    ~IconvCp932();
    IconvCp932(const IconvCp932&) = delete;
    IconvCp932& operator=(const IconvCp932&) = delete;

    // The character of a code; nullopt when iconv refuses it or gives anything but one UTF-16
    // unit outside the surrogates.
    std::optional<char16_t> decode(std::uint16_t code);
    // The code of a unit; nullopt when iconv refuses it or gives anything but one byte or a
    // lead byte with its trail.
    std::optional<std::uint16_t> encode(char16_t unit);

private:
    iconv_t toUnicode_;
    iconv_t toCp932_;
};
