#pragma once

#include <QString>

// Tells the user that a text was refused because of a character code page 932 cannot store:
// 「X」は保存できない文字です。 (48, "入力エラー"), X the character.
void ShowUnstorableCharacter(const QString& character);

// Shows why name is refused (NameRefusal: 制御文字 (U+0009) は名前に使えません。 for its first
// control character, else the message above for its first character that cannot be stored; 48,
// "入力エラー") and gives true; gives false, showing nothing, when the name can be stored.
bool RefuseName(const QString& name);
