#pragma once

#include <string>
#include <string_view>

// What the user is told when a text is refused because of a character code page 932 cannot
// store: 「X」は保存できない文字です。, X the character.
std::u16string UnstorableCharacterMessage(std::u16string_view character);
