/*
 * Puts refusals of text into words: each check gives the message to show, or nullopt when it finds
 * nothing to refuse.
 */
#include "biography/UnstorableCharacter.h"

#include "biography/ControlCharacters.h"
#include "biography/Cp932.h"

std::u16string UnstorableCharacterMessage(std::u16string_view character) {
    return u"「" + std::u16string(character) + u"」は保存できない文字です。";
}

std::optional<std::u16string> UnstorableTextRefusal(std::u16string_view text) {
    const std::optional<std::u16string> character = FirstUnstorableCharacter(text);
    if (!character) return std::nullopt;
    return UnstorableCharacterMessage(*character);
}

std::optional<std::u16string> NameRefusal(std::u16string_view name) {
    // A control character is reported even when an unstorable character stands before it.
    if (std::optional<std::u16string> refusal = ControlCharacterRefusal(name)) return refusal;
    return UnstorableTextRefusal(name);
}
