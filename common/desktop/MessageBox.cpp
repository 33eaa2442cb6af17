/*
 * Turns button codes and notices into a call of the current platform's messageBox. Notices pass
 * through AskNotice into GFnc_ShowMessage, which escapes the prompt and absorbs standard
 * exceptions, while the two answer functions work out codes from the button bits alone.
 */
#include "common/desktop/MessageBox.h"

#include "common/BlankText.h"
#include "common/EscapedText.h"
#include "common/ProcName.h"
#include "common/desktop/Platform.h"
#include "common/desktop/QtText.h"

int GFnc_ShowMessage(const QString& prompt, int buttons, const QString& title) {
    gProcName = "GFnc_ShowMessage";
    if (IsBlank(ViewOf(prompt))) return 0;
    const QString shownTitle = IsBlank(ViewOf(title)) ? QStringLiteral("TORVA") : title;
    try {
        return CurrentPlatform().messageBox(
            ToQString(EscapeControlCharactersKeepingLineBreaks(ViewOf(prompt))), buttons,
            shownTitle);
    } catch (const std::exception&) {
        // A box that failed gives the same 0 as a blank prompt.
        return 0;
    }
}

int DefaultAnswerOf(int buttons) {
    if (!HasYesNo(buttons)) return kAnswerOk;
    // 3 + 512 gives Cancel; 4 + 512 has no third button, so the unset 256 bit leaves Yes.
    if (HasCancel(buttons) && (buttons & kDefaultThirdButton)) return kAnswerCancel;
    return (buttons & kDefaultSecondButton) ? kAnswerNo : kAnswerYes;
}

int EscapeAnswerOf(int buttons) {
    if (HasCancel(buttons)) return kAnswerCancel;
    return HasYesNo(buttons) ? kAnswerNo : kAnswerOk;
}

void ShowNotice(const Notice& notice) {
    if (notice.shows()) AskNotice(notice, 0);
}

int AskNotice(const Notice& question, int buttons) {
    return GFnc_ShowMessage(ToQString(question.text), buttons | question.icon,
                            ToQString(question.title));
}
