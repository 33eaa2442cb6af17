#include "biography/UnstorableText.h"

#include "biography/ControlCharacters.h"
#include "biography/Cp932.h"
#include "common/MessageBox.h"

void ShowUnstorableCharacter(const QString& character) {
    GFnc_ShowMessage(QStringLiteral("「%1」は保存できない文字です。").arg(character),
                     kIconExclamation, QStringLiteral("入力エラー"));
}

bool RefuseUnstorableText(const QString& text) {
    const std::optional<QString> character = FirstUnstorableCharacter(text);
    if (character) ShowUnstorableCharacter(*character);
    return character.has_value();
}

bool RefuseControlCharacterInName(const QString& name) {
    const std::optional<QString> refusal = ControlCharacterRefusal(name);
    if (refusal) GFnc_ShowMessage(*refusal, kIconExclamation, QStringLiteral("入力エラー"));
    return refusal.has_value();
}
