#include "common/EscapedText.h"

#include <cstddef>

std::u16string UpperHex(char16_t character, int width) {
    std::u16string hex;
    for (int digit = width - 1; digit >= 0; --digit)
        hex.push_back(u"0123456789ABCDEF"[character >> (4 * digit) & 0xF]);
    return hex;
}

namespace {

bool IsEscaped(char16_t character) {
    return IsControlCharacter(character) || IsDirectionMark(character);
}

// Whether the character at i of text is shown as an escape; with keepLineBreaks an LF, and a CR
// right before one, are not: a lone CR would send a terminal back to the start of the line.
bool EscapedAt(std::u16string_view text, std::size_t i, bool keepLineBreaks) {
    const char16_t character = text[i];
    if (!IsEscaped(character)) return false;
    if (!keepLineBreaks) return true;
    if (character == u'\n') return false;
    return !(character == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n');
}

std::u16string Escape(std::u16string_view text, bool keepLineBreaks) {
    std::u16string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t character = text[i];
        if (!EscapedAt(text, i, keepLineBreaks))
            shown += character;
        else if (character <= 0xFF)
            shown += u"\\x" + UpperHex(character, 2);
        else
            shown += u"\\u" + UpperHex(character, 4);
    }
    return shown;
}

}  // namespace

bool IsControlCharacter(char16_t character) {
    return character <= 0x1F || (character >= 0x7F && character <= 0x9F);
}

bool IsDirectionMark(char16_t character) {
    return character == 0x061C || character == 0x200E || character == 0x200F ||
           (character >= 0x202A && character <= 0x202E) ||
           (character >= 0x2066 && character <= 0x2069);
}

std::u16string EscapeControlCharacters(std::u16string_view text) {
    return Escape(text, false);
}

std::u16string EscapeControlCharactersKeepingLineBreaks(std::u16string_view text) {
    return Escape(text, true);
}
