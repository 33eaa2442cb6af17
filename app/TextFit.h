#pragma once

class QLineEdit;
class QString;
class QWidget;

// Narrows the control's font until text fits in width pixels. A fallback family is wider than
// the intended one, in which the texts fit their controls as they are; those keep their font.
void NarrowFontToFit(QWidget* control, const QString& text, int width);

// The width in which a one-line box draws its text without scrolling it: the contents inside
// the frame, less the box's text margins, the margin Qt's line edit keeps on either side and
// the cursor's pixel after the last character.
int LineEditTextWidth(const QLineEdit* box);

// Narrows the box's font so that sample shows whole in it.
void FitLineEditToSample(QLineEdit* box, const QString& sample);

// Whenever the box's text needs more room than its width, the box grows to the right as far as
// the text needs, at most up to rightLimit (in its parent's coordinates), and goes back to the
// width it has now when the text fits again.
void GrowToShowText(QLineEdit* box, int rightLimit);

// Whenever the focus moves from the box to another control, the box scrolls back to its first
// character. Leaving the window or opening a context menu keeps the cursor where it is.
void ShowFromStartWhenUnfocused(QLineEdit* box);
