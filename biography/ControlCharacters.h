#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/EscapedText.h"

// A name must hold no control character (IsControlCharacter).

// The first control character of text, or nothing when it holds none.
std::optional<char16_t> FirstControlCharacter(std::u16string_view text);

// text with each control character replaced by an underscore, to make a file name of it.
std::u16string ReplaceControlCharactersForFileName(std::u16string_view text);

// The refusal of a name that holds a control character: 制御文字 (U+0009) は名前に使えません。
// for its first one, or nothing when the name holds none.
std::optional<std::u16string> ControlCharacterRefusal(std::u16string_view name);
