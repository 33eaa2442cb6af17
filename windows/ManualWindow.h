#pragma once

#include <windows.h>

// F1: the manual beside the program in a window of its own, owned by the editor: resizable, its
// text read-only in a Japanese font, wrapped at the window's width. Asked again, the open window
// comes to the front; Escape closes it. A manual that cannot be read is told in a message box.
class ManualWindow {
public:
    ManualWindow() = default;
    ~ManualWindow();
    ManualWindow(const ManualWindow&) = delete;
    ManualWindow& operator=(const ManualWindow&) = delete;

    void show(HWND editor);
    // Whether the message goes to the manual's window or its text.
    bool owns(const MSG& message) const;
    // Takes Escape, which closes the window. True when the message was handled.
    bool preTranslate(const MSG& message);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    template <class Owner>
    friend Owner* OwnerOfWindow(HWND window, UINT message, LPARAM lParam);

    HWND window_ = nullptr;
    HWND text_ = nullptr;
    HFONT font_ = nullptr;
};
