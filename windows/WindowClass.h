#pragma once

#include <windows.h>

// Registers a window class of the program's own with its icon (resource 1), the arrow cursor and
// the background of the system colour given (COLOR_…); registering it again fails harmlessly.
void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure, const wchar_t* name,
                         int backgroundColour);

// The screen's resolution, in dots per inch, that twips and points are converted at.
int ScreenDotsPerInch();
