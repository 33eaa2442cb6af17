/*
 * Finds control characters in UTF-16 text and escapes them, replaces them or words a refusal, all
 * by the one test in IsControlCharacter. The test looks at single units; surrogates lie far above
 * its ranges, so characters beyond U+FFFF stay whole.
 */
#include "biography/ControlCharacters.h"

#include <algorithm>

namespace {

// Takes four bits at a time from the highest digit down, keeping leading zeros: 0x09 with width 2
// gives 09, with width 4 gives 0009.
std::u16string UpperHex(char16_t character, int width) {
    std::u16string hex;
    for (int digit = width - 1; digit >= 0; --digit)
        hex.push_back(u"0123456789ABCDEF"[character >> (4 * digit) & 0xF]);
    return hex;
}

}  // namespace

bool IsControlCharacter(char16_t character) {
    return character <= 0x1F || (character >= 0x7F && character <= 0x9F);
}

std::optional<char16_t> FirstControlCharacter(std::u16string_view text) {
    const auto found = std::find_if(text.begin(), text.end(), IsControlCharacter);
    if (found == text.end()) return std::nullopt;
    return *found;
}

std::u16string EscapeControlCharacters(std::u16string_view text) {
    if (!FirstControlCharacter(text)) return std::u16string(text);
    std::u16string escaped;
    escaped.reserve(text.size() + 8);
    for (const char16_t character : text) {
        if (IsControlCharacter(character)) {
            // Two digits are enough, as no control character lies above 0x9F.
            escaped += u"\\x" + UpperHex(character, 2);
        } else {
            escaped += character;
        }
    }
    return escaped;
}

std::u16string ReplaceControlCharactersForFileName(std::u16string_view text) {
    std::u16string replaced(text);
    std::replace_if(replaced.begin(), replaced.end(), IsControlCharacter, u'_');
    return replaced;
}

std::optional<std::u16string> ControlCharacterRefusal(std::u16string_view name) {
    const std::optional<char16_t> character = FirstControlCharacter(name);
    if (!character) return std::nullopt;
    return u"制御文字 (U+" + UpperHex(*character, 4) + u") は名前に使えません。";
}
