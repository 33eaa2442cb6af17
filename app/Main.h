#pragma once

class QWidget;

// Start-up: creates the codec object, loads bfile.qdt from the program directory, fills the
// window (still hidden) and selects line 0, then shows the window and returns. Every failure on
// the way shows its message and ends the program before a window was ever visible.
void Main();

// The editor window that Main showed, or nullptr before.
QWidget* EditorWindow();
