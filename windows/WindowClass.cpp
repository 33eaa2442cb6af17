/*
 * Holds the set-up that windows share: registering a class and reading the screen's vertical
 * resolution.
 */
#include "windows/WindowClass.h"

void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure, const wchar_t* name,
                         int backgroundColour) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    // Windows takes a system colour as its index plus one in place of a brush, so that index 0
    // differs from no brush: COLOR_WINDOW, 5, becomes 6.
    windowClass.hbrBackground =
        reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(backgroundColour + 1));
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

int ScreenDotsPerInch() {
    const HDC screen = GetDC(nullptr);
    const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dotsPerInch;
}
