#include "common/MessageBox.h"

#include "common/Platform.h"
#include "common/ProcName.h"

namespace {
// Only the space character counts; the full-width space U+3000 is kept, since a prompt or title
// made of it is something a person typed on purpose.
QString TrimSpaces(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' ')) ++first;
    while (last > first && text[last - 1] == QLatin1Char(' ')) --last;
    return text.mid(first, last - first);
}
}  // namespace

int GFnc_ShowMessage(const QString& prompt, int buttons, const QString& title) {
    gProcName = "GFnc_ShowMessage";
    if (TrimSpaces(prompt).isEmpty()) return 0;
    const QString shownTitle = TrimSpaces(title).isEmpty() ? QStringLiteral("TORVA") : title;
    try {
        return CurrentPlatform().messageBox(prompt, buttons, shownTitle);
    } catch (const std::exception&) {
        return 0;
    }
}
