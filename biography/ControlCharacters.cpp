/*
 * Finds, replaces or words the refusal of control characters, with IsControlCharacter as the
 * single test, so that a text is refused exactly when the search finds one.
 */
#include "biography/ControlCharacters.h"

#include <algorithm>

std::optional<char16_t> FirstControlCharacter(std::u16string_view text) {
    const auto found = std::find_if(text.begin(), text.end(), IsControlCharacter);
    if (found == text.end()) return std::nullopt;
    return *found;
}

std::u16string ReplaceControlCharactersForFileName(std::u16string_view text) {
    std::u16string replaced(text);
    std::replace_if(replaced.begin(), replaced.end(), IsControlCharacter, u'_');
    return replaced;
}

std::u16string_view FirstLineOf(std::u16string_view text) {
    // A break that is not found gives npos, the largest value, so the minimum picks the earlier
    // break, and substr keeps the whole text when there is none. The result still points into the
    // caller's text.
    return text.substr(0, std::min(text.find(u'\r'), text.find(u'\n')));
}

std::optional<std::u16string> LineControlCharacterRefusal(std::u16string_view line) {
    const std::optional<char16_t> character = FirstControlCharacter(line);
    if (!character) return std::nullopt;
    return u"制御文字 (U+" + UpperHex(*character, 4) + u") は 1 行の欄に入力できません。";
}

std::optional<std::u16string> ControlCharacterRefusal(std::u16string_view name) {
    const std::optional<char16_t> character = FirstControlCharacter(name);
    if (!character) return std::nullopt;
    return u"制御文字 (U+" + UpperHex(*character, 4) + u") は名前に使えません。";
}
