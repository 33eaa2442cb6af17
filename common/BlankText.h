#pragma once

#include <algorithm>
#include <string_view>

// True when text is empty or holds only the space character. The full-width space U+3000 is
// not blank: a text made of it is something a person typed on purpose.
inline bool IsBlank(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c == u' '; });
}
