#include "windows/FormLayout.h"

PixelRect PlaceOf(const ControlPlace& control, int dotsPerInch) {
    int left = control.left;
    int top = control.top;
    if (control.frame != control.id) {
        for (const ControlPlace& frame : kControls) {
            if (frame.id != control.frame) continue;
            left += frame.left;
            top += frame.top;
        }
    }
    // Each edge is rounded, so that controls that meet in twips meet in pixels.
    const int right = TwipsToPixels(left + control.width, dotsPerInch);
    const int bottom = TwipsToPixels(top + control.height, dotsPerInch);
    const int x = TwipsToPixels(left, dotsPerInch);
    const int y = TwipsToPixels(top, dotsPerInch);
    return {x, y, right - x, bottom - y};
}
