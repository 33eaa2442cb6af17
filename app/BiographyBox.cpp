#include "app/BiographyBox.h"

#include "biography/ShownCarriageReturn.h"
#include "common/QtText.h"

QString BiographyForBox(const QString& storedText) {
    return ToQString(ShowCarriageReturns(ViewOf(storedText)));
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
