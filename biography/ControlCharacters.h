#pragma once

#include <QString>
#include <optional>

// Control characters are the C0 controls U+0000 to U+001F, DEL U+007F and the C1 controls
// U+0080 to U+009F. A name must hold none of them: on a terminal they move the cursor or change
// colours, in a file name they make names that other programs read wrongly.
bool IsControlCharacter(QChar character);

// The first control character of text, or nothing when it holds none.
std::optional<QChar> FirstControlCharacter(const QString& text);

// text with each control character shown as \x followed by its two hex digits in upper case
// (a TAB as \x09, an ESC as \x1B); every other character as it is.
QString EscapeControlCharacters(const QString& text);

// text with each control character replaced by an underscore, to make a file name of it.
QString ReplaceControlCharactersForFileName(const QString& text);

// The refusal of a name that holds a control character: 制御文字 (U+0009) は名前に使えません。
// for its first one, or nothing when the name holds none.
std::optional<QString> ControlCharacterRefusal(const QString& name);
