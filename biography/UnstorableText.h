#pragma once

#include <QString>

// Tells the user that a text was refused because of a character code page 932 cannot store:
// 「X」は保存できない文字です。 (48, "入力エラー"), X the character.
void ShowUnstorableCharacter(const QString& character);

// Shows that message for the first character of text that code page 932 cannot store
// (FirstUnstorableCharacter) and gives true; gives false, showing nothing, when every character
// of text can be stored.
bool RefuseUnstorableText(const QString& text);

// Shows 制御文字 (U+0009) は名前に使えません。 (48, "入力エラー") for the first control character
// of name (ControlCharacterRefusal) and gives true; gives false, showing nothing, when it holds
// none.
bool RefuseControlCharacterInName(const QString& name);
