#pragma once

#include <string>

// A message for the user as the editor's message boxes show it: title, text and icon code (16,
// 48 or 64). A notice without text shows nothing.
struct Notice {
    std::u16string title;
    std::u16string text;
    int icon = 0;

    bool shows() const { return !text.empty(); }
};
