#pragma once

#include <optional>
#include <string>
#include <string_view>

// Control characters are the C0 controls U+0000 to U+001F, DEL U+007F and the C1 controls
// U+0080 to U+009F. A name must hold none of them: on a terminal they move the cursor or change
// colours, in a file name they make names that other programs read wrongly.
bool IsControlCharacter(char16_t character);

// The first control character of text, or nothing when it holds none.
std::optional<char16_t> FirstControlCharacter(std::u16string_view text);

// text with each control character shown as \x followed by its two hex digits in upper case
// (a TAB as \x09, an ESC as \x1B); every other character as it is.
std::u16string EscapeControlCharacters(std::u16string_view text);

// text with each control character replaced by an underscore, to make a file name of it.
std::u16string ReplaceControlCharactersForFileName(std::u16string_view text);

// The refusal of a name that holds a control character: 制御文字 (U+0009) は名前に使えません。
// for its first one, or nothing when the name holds none.
std::optional<std::u16string> ControlCharacterRefusal(std::u16string_view name);
