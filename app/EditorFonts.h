#pragma once

#include <QFont>

// The window's font: "MS UI Gothic" 9 pt where installed, otherwise the nearest Japanese font.
QFont EditorFont();
// The biography box's fixed-pitch font: "ＭＳ ゴシック" 9 pt where installed, otherwise the nearest
// fixed-pitch Japanese font.
QFont BiographyFont();
