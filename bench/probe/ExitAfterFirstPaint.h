#pragma once

class QWidget;

// Ends the event loop with status 0 once the first paint of window, children included, has
// completed; gives up with status 3 when nothing is painted within half a minute.
void ExitAfterFirstPaint(QWidget* window);
