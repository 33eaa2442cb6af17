#pragma once

class QWidget;

// F1: the manual beside the executable in a window of its own, which stays open beside the
// editor; asked again, the open window comes to the front. A manual that cannot be read is told
// in a message box.
void ShowManual(QWidget* editor);
