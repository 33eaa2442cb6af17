#pragma once

#include <QString>

#include "common/MessageIcons.h"
#include "common/Notice.h"

// Message-box codes, added together: the buttons (one OK button unless kButtonsYesNoCancel or
// kButtonsYesNo), the icon (MessageIcons.h), and which button is the default.
constexpr int kButtonsYesNoCancel = 3;
constexpr int kButtonsYesNo = 4;
constexpr int kDefaultSecondButton = 256;
constexpr int kDefaultThirdButton = 512;

// The codes of the buttons that close a box.
constexpr int kAnswerOk = 1;
constexpr int kAnswerCancel = 2;
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;

// The code of the default button of a box of these codes, which Enter presses.
int DefaultAnswerOf(int buttons);
// The answer of Escape and of closing the box: No for Yes and No, Cancel where there is one.
int EscapeAnswerOf(int buttons);
inline bool HasYesNo(int buttons) {
    return (buttons & 0x0F) == kButtonsYesNo || (buttons & 0x0F) == kButtonsYesNoCancel;
}
inline bool HasCancel(int buttons) {
    return (buttons & 0x0F) == kButtonsYesNoCancel;
}

// Shows every message of the program. A blank prompt (IsBlank: nothing but spaces) shows
// nothing and gives 0; a blank title becomes the program's name "TORVA". The prompt's control
// characters and direction marks, but for its line breaks, are shown as escapes
// (EscapeControlCharactersKeepingLineBreaks), so that a name or a cell in it can neither
// drive a terminal nor reorder how the message reads. Returns the code of
// the button that closed the box, or 0 when no box was shown.
int GFnc_ShowMessage(const QString& prompt, int buttons, const QString& title);

// A notice of the core as a message box: with one OK button (ShowNotice; a notice without words
// shows nothing), or as a question with the buttons and default given, its own icon added
// (AskNotice, which gives the answer).
void ShowNotice(const Notice& notice);
int AskNotice(const Notice& question, int buttons);
