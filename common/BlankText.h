#pragma once

#include <QString>
#include <algorithm>

// True when text is empty or holds only the space character. The full-width space U+3000 is
// not blank: a text made of it is something a person typed on purpose.
inline bool IsBlank(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
}
