#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// A carriage return stored in a text has no line of its own where the text is shown one line
// per line (the biography box, a spreadsheet cell): it shows as the symbol ␍ (U+240D), which
// code page 932 cannot store, so that it comes back unchanged.
inline constexpr char16_t kShownCarriageReturn = 0x240D;

inline std::u16string ShowCarriageReturns(std::u16string_view stored) {
    std::u16string shown(stored);
    std::replace(shown.begin(), shown.end(), u'\r', kShownCarriageReturn);
    return shown;
}
