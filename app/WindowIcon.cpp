/*
 * Paints the window icon pixel by pixel into an indexed image and converts it to an icon. Canvas
 * holds the image and offers filled rectangles and strokes, and the two drawing functions put the
 * scroll down first and the brush over it. Later shapes cover earlier ones, so the order of the
 * calls matters.
 */
#include "app/WindowIcon.h"

#include <QImage>
#include <QPixmap>
#include <cstdlib>

namespace {
constexpr int kSize = 32;

// The sixteen colours of the picture; 0 is the transparent background.
enum Colour : uint {
    Clear,
    Black,
    Ink,
    Shadow,
    Wood,
    WoodLight,
    Cord,
    Paper,
    PaperShade,
    Seal,
    SealLight,
    Handle,
    HandleLight,
    Ferrule,
    Hair,
    Highlight
};

// Entry n is the colour of enumerator n, so both lists must keep the same order: Seal is 9, the
// red (192, 0, 0).
QList<QRgb> Palette() {
    return {qRgba(0, 0, 0, 0),   qRgb(0, 0, 0),      qRgb(40, 40, 56),  qRgb(128, 128, 128),
            qRgb(112, 64, 24),   qRgb(168, 112, 48), qRgb(0, 96, 160),  qRgb(248, 240, 208),
            qRgb(216, 200, 160), qRgb(192, 0, 0),    qRgb(240, 64, 48), qRgb(96, 48, 16),
            qRgb(176, 120, 56),  qRgb(200, 184, 64), qRgb(24, 24, 24),  qRgb(255, 255, 255)};
}

class Canvas {
public:
    Canvas() : image_(kSize, kSize, QImage::Format_Indexed8) {
        image_.setColorTable(Palette());
        image_.fill(Clear);
    }

    // Both end coordinates are included, and nothing is clipped: callers stay within 0 to kSize -
    // 1.
    void fill(int left, int top, int right, int bottom, Colour colour) {
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) image_.setPixel(x, y, colour);
    }

    // A straight stroke from (x0, y0) to (x1, y1), width pixels across.
    void stroke(int x0, int y0, int x1, int y1, int width, Colour colour) {
        const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        // Bresenham's algorithm: error tells which axis lags behind the ideal line. doubled is
        // taken once before both tests, so a pass can move on both axes; from (29, 1) to (17, 13)
        // each pass does, giving a clean diagonal.
        for (int error = dx + dy;;) {
            fill(x0, y0, x0 + width - 1, y0, colour);
            if (x0 == x1 && y0 == y1) return;
            const int doubled = 2 * error;
            if (doubled >= dy) error += dy, x0 += sx;
            if (doubled <= dx) error += dx, y0 += sy;
        }
    }

    const QImage& image() const { return image_; }

private:
    QImage image_;
};

void DrawScroll(Canvas& canvas) {
    canvas.fill(6, 6, 25, 25, Paper);
    canvas.fill(6, 24, 25, 25, PaperShade);
    // Columns of writing, read top to bottom and right to left.
    for (int column = 22; column >= 10; column -= 4) canvas.fill(column, 9, column, 21, Ink);
    canvas.fill(8, 19, 11, 22, Seal);
    canvas.fill(9, 20, 10, 21, SealLight);
    // The two rollers with their knobs and the cord.
    for (int left : {3, 26}) {
        canvas.fill(left, 4, left + 2, 27, Wood);
        canvas.fill(left + 1, 4, left + 1, 27, WoodLight);
        canvas.fill(left, 2, left + 2, 3, Black);
        canvas.fill(left, 28, left + 2, 29, Black);
    }
    // The shadow covers columns 6 to 25; the cord then replaces it in 14 to 17.
    canvas.fill(6, 26, 25, 26, Shadow);
    canvas.fill(14, 26, 17, 27, Cord);
}

void DrawBrush(Canvas& canvas) {
    canvas.stroke(29, 1, 17, 13, 2, Handle);
    canvas.stroke(29, 2, 18, 13, 1, HandleLight);
    canvas.fill(16, 13, 17, 14, Ferrule);
    canvas.stroke(15, 15, 13, 17, 2, Hair);
    canvas.fill(12, 18, 12, 18, Hair);
    canvas.fill(28, 1, 28, 1, Highlight);
}
}  // namespace

QIcon TorvaWindowIcon() {
    Canvas canvas;
    DrawScroll(canvas);
    DrawBrush(canvas);
    return QIcon(QPixmap::fromImage(canvas.image()));
}
