/*
 * Chooses the first installed family from an ordered list of preferences, at one common point
 * size.
 */
#include "app/EditorFonts.h"

#include <QFontDatabase>
#include <initializer_list>

namespace {
constexpr int kPointSize = 9;

QFont FirstInstalled(std::initializer_list<const char*> families) {
    for (const char* family : families) {
        const QString name = QString::fromUtf8(family);
        if (QFontDatabase::hasFamily(name)) return QFont(name, kPointSize);
    }
    // With none of the families installed, the application's default font is used at the same
    // size.
    QFont fallback;
    fallback.setPointSize(kPointSize);
    return fallback;
}
}  // namespace

QFont EditorFont() {
    return FirstInstalled({"MS UI Gothic", "Noto Sans CJK JP"});
}

QFont BiographyFont() {
    QFont font = FirstInstalled({"ＭＳ ゴシック", "MS Gothic", "Noto Sans Mono CJK JP"});
    // Steers Qt's font matching towards a fixed-pitch face if the family cannot be matched.
    font.setStyleHint(QFont::TypeWriter);
    return font;
}
