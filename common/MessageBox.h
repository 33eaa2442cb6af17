#pragma once

#include <QString>

// Message-box codes: one OK button with the icon.
constexpr int kIconCritical = 16;
constexpr int kIconExclamation = 48;
constexpr int kIconInformation = 64;

// Shows every message of the program. A blank prompt (IsBlank: nothing but spaces) shows
// nothing and gives 0; a blank title becomes the program's name "TORVA". Returns the code of
// the button that closed the box (1), or 0 when no box was shown.
int GFnc_ShowMessage(const QString& prompt, int buttons, const QString& title);
