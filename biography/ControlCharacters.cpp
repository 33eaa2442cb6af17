#include "biography/ControlCharacters.h"

#include <algorithm>

namespace {

QString UpperHex(QChar character, int width) {
    return QString::number(character.unicode(), 16)
        .rightJustified(width, QLatin1Char('0'))
        .toUpper();
}

}  // namespace

bool IsControlCharacter(QChar character) {
    const char16_t code = character.unicode();
    return code <= 0x1F || (code >= 0x7F && code <= 0x9F);
}

std::optional<QChar> FirstControlCharacter(const QString& text) {
    const auto found = std::ranges::find_if(text, IsControlCharacter);
    if (found == text.end()) return std::nullopt;
    return *found;
}

QString EscapeControlCharacters(const QString& text) {
    if (!FirstControlCharacter(text)) return text;
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar character : text) {
        if (IsControlCharacter(character)) {
            escaped += QLatin1String("\\x") + UpperHex(character, 2);
        } else {
            escaped += character;
        }
    }
    return escaped;
}

QString ReplaceControlCharactersForFileName(const QString& text) {
    QString replaced = text;
    std::ranges::replace_if(replaced, IsControlCharacter, QLatin1Char('_'));
    return replaced;
}

std::optional<QString> ControlCharacterRefusal(const QString& name) {
    const std::optional<QChar> character = FirstControlCharacter(name);
    if (!character) return std::nullopt;
    return QStringLiteral("制御文字 (U+%1) は名前に使えません。").arg(UpperHex(*character, 4));
}
