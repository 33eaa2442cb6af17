/*
 * Converts line breaks between the record's LF and the text box's CR LF, one unit at a time.
 */
#include "windows/BoxText.h"

std::wstring WithCrLf(std::u16string_view text) {
    std::wstring shown;
    shown.reserve(text.size());
    for (const char16_t unit : text) {
        if (unit == u'\n') shown += L'\r';
        shown += static_cast<wchar_t>(unit);
    }
    return shown;
}

std::u16string WithoutCrLf(std::wstring_view shown) {
    std::u16string text;
    text.reserve(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // A CR at the end, or before anything but LF, is kept.
        if (shown[i] == L'\r' && i + 1 < shown.size() && shown[i + 1] == L'\n') continue;
        text += static_cast<char16_t>(shown[i]);
    }
    return text;
}
