#pragma once

#include <QString>

// The biography box holds one paragraph per line of the stored text, which keeps its line breaks
// as single LF characters. A carriage return stored in a record has no paragraph of its own in
// the box: it shows as the symbol ␍ (U+240D) so that it comes back unchanged.
QString BiographyForBox(const QString& storedText);
// The stored text of the box's raw content (paragraph separators U+2029; a line separator
// U+2028, typed with Shift+Enter, is a line break as well).
QString BiographyFromBox(const QString& rawBoxText);
