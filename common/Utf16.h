#pragma once

// The surrogates of UTF-16: a character above U+FFFF is a high surrogate followed by a low one.
constexpr bool IsHighSurrogate(char32_t unit) {
    return (unit & 0xFFFF'FC00) == 0xD800;
}
constexpr bool IsLowSurrogate(char32_t unit) {
    return (unit & 0xFFFF'FC00) == 0xDC00;
}
constexpr char32_t CharacterOfSurrogates(char32_t high, char32_t low) {
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}
constexpr char16_t HighSurrogateOf(char32_t character) {
    return static_cast<char16_t>(0xD7C0 + (character >> 10));
}
constexpr char16_t LowSurrogateOf(char32_t character) {
    return static_cast<char16_t>(0xDC00 + (character & 0x3FF));
}
