#include "biography/UnstorableCharacter.h"

std::u16string UnstorableCharacterMessage(std::u16string_view character) {
    return u"「" + std::u16string(character) + u"」は保存できない文字です。";
}
