#pragma once

#include <QString>
#include <cstdio>

// Writes text to standard output as UTF-8, as it is.
inline void PrintText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    std::fwrite(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), stdout);
}

// The one line a verb prints on success.
inline void PrintLine(const QString& line) {
    PrintText(line + QLatin1Char('\n'));
}
