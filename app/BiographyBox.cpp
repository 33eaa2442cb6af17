#include "app/BiographyBox.h"

namespace {
constexpr QChar kShownCarriageReturn{0x240D};
}

QString BiographyForBox(const QString& storedText) {
    QString shown = storedText;
    shown.replace(QLatin1Char('\r'), kShownCarriageReturn);
    return shown;
}

QString BiographyFromBox(const QString& rawBoxText) {
    QString stored = rawBoxText;
    for (QChar& c : stored) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            c = QLatin1Char('\n');
        } else if (c == kShownCarriageReturn) {
            c = QLatin1Char('\r');
        }
    }
    return stored;
}
