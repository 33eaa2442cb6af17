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

// The text that a paste or a drop brings into a one-line box: up to its first line break (a cell
// copied from a spreadsheet ends with one).
std::u16string_view FirstLineOf(std::u16string_view text);
// The refusal of such a text that holds a control character (a tab between cells):
// 制御文字 (U+0009) は 1 行の欄に入力できません。, or nothing when it holds none.
std::optional<std::u16string> LineControlCharacterRefusal(std::u16string_view line);
