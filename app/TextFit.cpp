#include "app/TextFit.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

namespace {
// The fixed margin of Qt's line edit between its contents and its text, on either side.
constexpr int kLineEditTextMargin = 2;

int TextWidth(const QFont& font, const QString& text) {
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

// The width at which the box would draw its whole text without scrolling it.
int WidthShowingWhole(const QLineEdit* box) {
    return box->width() + TextWidth(box->font(), box->text()) - LineEditTextWidth(box);
}

class StartOnFocusOut : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A box taken apart loses its focus as a plain widget, when it is a line edit no longer.
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box && event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                box->setCursorPosition(0);
        }
        return false;
    }
};
}  // namespace

void NarrowFontToFit(QWidget* control, const QString& text, int width) {
    QFont font = control->font();
    const int needed = TextWidth(font, text);
    if (needed <= width) return;
    // Stretch and advance are not exactly proportional after rounding: step down until it fits.
    int stretch = std::max<int>(QFont::UltraCondensed, 100 * width / needed);
    // A text of 80 pixels in a width of 60 starts at 100 * 60 / 80 = 75 percent; below
    // UltraCondensed it is not narrowed further.
    font.setStretch(stretch);
    while (stretch > QFont::UltraCondensed && TextWidth(font, text) > width)
        font.setStretch(--stretch);
    control->setFont(font);
}

int LineEditTextWidth(const QLineEdit* box) {
    QStyleOptionFrame frame;
    frame.initFrom(box);
    frame.rect = box->contentsRect();
    frame.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box) : 0;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box);
    const QMargins margins = box->textMargins();
    // Contents 100 pixels wide without text margins leave 100 - 4 - 1 = 95.
    return contents.width() - margins.left() - margins.right() - 2 * kLineEditTextMargin - 1;
}

void FitLineEditToSample(QLineEdit* box, const QString& sample) {
    NarrowFontToFit(box, sample, LineEditTextWidth(box));
}

void GrowToShowText(QLineEdit* box, int rightLimit) {
    const int ownWidth = box->width();
    QObject::connect(box, &QLineEdit::textChanged, box, [box, ownWidth, rightLimit] {
        const int width = std::clamp(WidthShowingWhole(box), ownWidth, rightLimit - box->x());
        if (width != box->width()) box->resize(width, box->height());
    });
}

void ShowFromStartWhenUnfocused(QLineEdit* box) {
    box->installEventFilter(new StartOnFocusOut(box));
}
