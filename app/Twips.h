/*
 * Converts lengths in twips to whole pixels, each value rounded on its own; at 96 dots per inch
 * 7215 twips become 481.
 */
#pragma once

#include <QRect>
#include <cmath>

// Twips (1/1440 inch) at the screen's logical resolution.
inline int TwipsToPixels(int twips, qreal dotsPerInch) {
    return static_cast<int>(std::lround(twips * dotsPerInch / 1440.0));
}

inline QRect TwipsRect(int left, int top, int width, int height, qreal dotsPerInch) {
    return {TwipsToPixels(left, dotsPerInch), TwipsToPixels(top, dotsPerInch),
            TwipsToPixels(width, dotsPerInch), TwipsToPixels(height, dotsPerInch)};
}
