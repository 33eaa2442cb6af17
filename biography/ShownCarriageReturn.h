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

// The text of such a box as it is stored: ␍ is a CR again, and a line or paragraph separator
// (U+2028, U+2029) that the box may hold is a line break, stored as LF.
inline std::u16string StoreShownText(std::u16string_view shown) {
    std::u16string stored(shown);
    for (char16_t& c : stored) {
        if (c == u'\u2028' || c == u'\u2029') {
            c = u'\n';
        } else if (c == kShownCarriageReturn) {
            c = u'\r';
        }
    }
    return stored;
}
