#pragma once

#include <string>

#include "tools/verbs/ToolHost.h"

// The terminal of torva-archive.exe: wide text to a console (WriteConsoleW), UTF-8 bytes to a
// pipe or a file; a message as one line on standard error, with the concerned file.
class WinToolConsole final : public ToolConsole {
public:
    // The process's standard output and standard error.
    WinToolConsole();
    // Other handles (HANDLE) for the two streams, as a test gives them.
    WinToolConsole(void* output, void* error) : output_(output), error_(error) {}

    void write(std::u16string_view text, ToolStream stream) override;
    void showMessage(std::u16string_view prompt, int buttons, std::u16string_view title) override;
    void showUnexpectedError(std::u16string_view description) override;
    // The report with the name line given, a codec's step.
    void showUnexpectedErrorNamed(std::u16string_view description, const char* nameLine);
    std::unique_ptr<ToolScope> concern(std::u16string_view path) override;
    int failureStatus() const override { return failureStatus_; }
    void setFailureStatus(int status) override { failureStatus_ = status; }
    [[noreturn]] void endAtOnce() override;

private:
    friend class WinConcernScope;
    void* output_;
    void* error_;
    std::u16string concernedFile_;
    int failureStatus_ = 1;
};
