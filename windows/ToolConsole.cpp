/*
 * Writes the tool's output and messages, choosing between console and byte stream at each write.
 * Messages go through one path that escapes control characters and adds the file currently
 * concerned, which a scope object sets and puts back. Unexpected errors are first made into a
 * report with the name of a step, by default the one in gProcName, and then shown as messages.
 * Ending at once flushes the C streams and leaves with the stored status.
 */
#include "windows/ToolConsole.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>

#include "common/BlankText.h"
#include "common/ConsoleMessage.h"
#include "common/EscapedText.h"
#include "common/MessageIcons.h"
#include "common/ProcName.h"
#include "common/UnexpectedErrorReport.h"
#include "common/Utf16.h"
#include "common/Utf8.h"
#include "windows/WideText.h"

// Names a file as the concerned one for as long as the scope lives. On a normal end the previous
// name returns. When an exception thrown since the scope began is passing through, the name stays,
// so that a message shown by a handler further out still tells the file. The count of uncaught
// exceptions is compared with the one at the start, so a scope opened during another unwinding
// still restores correctly.
class WinConcernScope : public ToolScope {
public:
    WinConcernScope(WinToolConsole& console, std::u16string_view path)
        : console_(console),
          previous_(std::exchange(console.concernedFile_, std::u16string(path))),
          failuresUnderWay_(std::uncaught_exceptions()) {}
    ~WinConcernScope() override {
        if (std::uncaught_exceptions() <= failuresUnderWay_)
            console_.concernedFile_ = std::move(previous_);
    }
    WinConcernScope(const WinConcernScope&) = delete;
    WinConcernScope& operator=(const WinConcernScope&) = delete;

private:
    WinToolConsole& console_;
    std::u16string previous_;
    int failuresUnderWay_;
};

WinToolConsole::WinToolConsole()
    : WinToolConsole(GetStdHandle(STD_OUTPUT_HANDLE), GetStdHandle(STD_ERROR_HANDLE)) {}

void WinToolConsole::write(std::u16string_view text, ToolStream stream) {
    const HANDLE out = stream == ToolStream::Output ? output_ : error_;
    DWORD mode = 0;
    // The call succeeds only for a console handle, so a pipe or a file falls through to the UTF-8
    // branch.
    if (GetConsoleMode(out, &mode)) {
        // In pieces that a console takes at once, never between the halves of a surrogate pair.
        constexpr std::size_t kPiece = 8192;
        const std::wstring wide = Wide(text);
        std::size_t done = 0;
        while (done < wide.size()) {
            std::size_t piece = std::min(kPiece, wide.size() - done);
            // If 10000 units are left and the 8192nd is a high surrogate, the piece shrinks to
            // 8191 and the pair opens the next one. At the very end nothing is held back, as no
            // other half can follow.
            if (done + piece < wide.size() && IsHighSurrogate(wide[done + piece - 1])) --piece;
            DWORD written = 0;
            // A write that fails or takes nothing ends the output quietly; going on after zero
            // units would loop forever.
            if (!WriteConsoleW(out, wide.data() + done, static_cast<DWORD>(piece), &written,
                               nullptr) ||
                written == 0)
                return;
            done += written;
        }
        return;
    }
    const std::string utf8 = ToUtf8(text);
    std::size_t done = 0;
    while (done < utf8.size()) {
        DWORD written = 0;
        if (!WriteFile(out, utf8.data() + done, static_cast<DWORD>(utf8.size() - done), &written,
                       nullptr) ||
            written == 0)
            return;
        done += written;
    }
}

void WinToolConsole::showMessage(std::u16string_view prompt, int, std::u16string_view title) {
    gProcName = "GFnc_ShowMessage";
    // A blank prompt prints nothing, but gProcName has already been changed by then.
    if (IsBlank(prompt)) return;
    const std::u16string_view shownTitle = IsBlank(title) ? u"TORVA" : title;
    write(ConsoleMessageLine(shownTitle, EscapeControlCharactersKeepingLineBreaks(prompt),
                             concernedFile_),
          ToolStream::Error);
}

void WinToolConsole::showUnexpectedError(std::u16string_view description) {
    showUnexpectedErrorNamed(description, gProcName);
}

void WinToolConsole::showUnexpectedErrorNamed(std::u16string_view description,
                                              const char* nameLine) {
    // The text is put together first: the message changes gProcName.
    const std::u16string report = UnexpectedErrorReport(description, DecodeUtf8Replacing(nameLine));
    showMessage(report, kIconCritical, kUnexpectedErrorTitleText);
}

std::unique_ptr<ToolScope> WinToolConsole::concern(std::u16string_view path) {
    return std::make_unique<WinConcernScope>(*this, path);
}

void WinToolConsole::endAtOnce() {
    // _Exit runs no destructors and need not flush the C streams, so they are flushed here.
    // Objects still alive in the callers get no chance to clean up.
    std::fflush(nullptr);
    std::_Exit(failureStatus_);
}
