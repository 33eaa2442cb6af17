#pragma once

#include <string>
#include <string_view>

// On Windows a wchar_t is one UTF-16 unit, as a char16_t is: the editor's text and Windows' wide
// strings differ only in their type.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline std::wstring Wide(std::u16string_view text) {
    return std::wstring(text.begin(), text.end());
}

inline std::u16string Utf16(std::wstring_view text) {
    return std::u16string(text.begin(), text.end());
}
