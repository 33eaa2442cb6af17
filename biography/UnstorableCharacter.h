#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the user is told when a text is refused because of a character code page 932 cannot
// store: 「X」は保存できない文字です。, X the character.
std::u16string UnstorableCharacterMessage(std::u16string_view character);

// That message for the first character of text that code page 932 cannot store, or nothing when
// every character can be stored.
std::optional<std::u16string> UnstorableTextRefusal(std::u16string_view text);

// Why a name is refused: its first control character (ControlCharacterRefusal), else its first
// character that cannot be stored; nothing when the name can be stored.
std::optional<std::u16string> NameRefusal(std::u16string_view name);
