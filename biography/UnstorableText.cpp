/*
 * Tells the user in a message box why a text or name is refused; the two checks return true for a
 * refusal, the reverse of a validity test.
 */
#include "biography/UnstorableText.h"

#include "biography/ControlCharacters.h"
#include "biography/Cp932.h"
#include "biography/UnstorableCharacter.h"
#include "common/MessageBox.h"
#include "common/QtText.h"

void ShowUnstorableCharacter(const QString& character) {
    GFnc_ShowMessage(ToQString(UnstorableCharacterMessage(character.toStdU16String())),
                     kIconExclamation, QStringLiteral("入力エラー"));
}

bool RefuseUnstorableText(const QString& text) {
    // The character is a string because one outside the BMP takes two UTF-16 units.
    const std::optional<std::u16string> character = FirstUnstorableCharacter(text.toStdU16String());
    if (character) ShowUnstorableCharacter(ToQString(*character));
    return character.has_value();
}

bool RefuseControlCharacterInName(const QString& name) {
    // Unlike the bare character above, this is already the whole message.
    const std::optional<std::u16string> refusal = ControlCharacterRefusal(name.toStdU16String());
    if (refusal)
        GFnc_ShowMessage(ToQString(*refusal), kIconExclamation, QStringLiteral("入力エラー"));
    return refusal.has_value();
}
