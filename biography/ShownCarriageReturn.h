#pragma once

#include <QChar>
#include <QString>

// A carriage return stored in a text has no line of its own where the text is shown one line
// per line (the biography box, a spreadsheet cell): it shows as the symbol ␍ (U+240D), which
// code page 932 cannot store, so that it comes back unchanged.
inline constexpr QChar kShownCarriageReturn{0x240D};

inline QString ShowCarriageReturns(const QString& stored) {
    QString shown = stored;
    shown.replace(QLatin1Char('\r'), kShownCarriageReturn);
    return shown;
}
