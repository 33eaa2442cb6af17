#pragma once

class QWidget;
class frmTORVA;

// Start-up: creates the codec object, takes the archive's lock for the run (and with it removes
// the temporary files of saves stopped hard), loads bfile.qdt from the program directory, fills
// the window (still hidden) and selects line 0, then shows the window and returns. Every failure on
// the way shows its message and ends the program before a window was ever visible.
void Main();

// The editor window if it has been created (hidden until Main shows it), or nullptr; never
// creates it. It deletes itself when closed.
QWidget* ExistingEditorWindow();

// The editor window, created hidden when there is none yet.
frmTORVA& EnsureEditorForm();
