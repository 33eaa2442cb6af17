/*
 * Shows messages through the current platform and tells which answer a set of buttons has by
 * default; a box that fails with a standard exception counts as not shown.
 */
#include "common/MessageBox.h"

#include "common/BlankText.h"
#include "common/Platform.h"
#include "common/ProcName.h"
#include "common/QtText.h"

int GFnc_ShowMessage(const QString& prompt, int buttons, const QString& title) {
    gProcName = "GFnc_ShowMessage";
    if (IsBlank(ViewOf(prompt))) return 0;
    const QString shownTitle = IsBlank(ViewOf(title)) ? QStringLiteral("TORVA") : title;
    try {
        return CurrentPlatform().messageBox(prompt, buttons, shownTitle);
    } catch (const std::exception&) {
        return 0;
    }
}

int DefaultAnswerOf(int buttons) {
    // Without Yes and No the second-button flag is ignored.
    if (!HasYesNo(buttons)) return kAnswerOk;
    return (buttons & kDefaultSecondButton) ? kAnswerNo : kAnswerYes;
}
