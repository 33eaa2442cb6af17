#pragma once

#include <windows.h>

// Registers a window class of the program's own with its icon (resource 1), the arrow cursor and
// the background of the system colour given (COLOR_…); registering it again fails harmlessly.
void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure, const wchar_t* name,
                         int backgroundColour);

// The screen's resolution, in dots per inch, that twips and points are converted at.
int ScreenDotsPerInch();

// The object that owns window, for its window procedure: the one passed to CreateWindowExW as its
// creation parameter, kept in the window's user data from WM_NCCREATE on, its window_ set then.
// Null for the few messages before WM_NCCREATE.
template <class Owner>
Owner* OwnerOfWindow(HWND window, UINT message, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* owner =
            static_cast<Owner*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
        owner->window_ = window;
    }
    return reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}
