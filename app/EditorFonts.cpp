#include "app/EditorFonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <initializer_list>

namespace {
constexpr int kPointSize = 9;

// The installed families, asked for once: asking whether one family is installed makes the
// font configuration look for a substitute of every name that is not, which costs more than
// listing them all.
bool IsInstalled(const QString& family) {
    static const QStringList installed = QFontDatabase::families();
    return installed.contains(family, Qt::CaseInsensitive);
}

QFont FirstInstalled(std::initializer_list<const char*> families) {
    for (const char* family : families) {
        const QString name = QString::fromUtf8(family);
        if (IsInstalled(name)) return QFont(name, kPointSize);
    }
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
