#pragma once

#include "common/desktop/Platform.h"

#include <QString>

// The platform of the command-line tool: a message is one line on standard error, 「TITLE:
// ファイル: PATH: LINES」, its lines joined by spaces, with the path of the file that a
// ConcernedFile names unless the message names it itself, answered with its default button; input
// boxes and file dialogs answer "cancelled"; ending exits with 1.
class ConsolePlatform : public Platform {
public:
    int messageBox(const QString& prompt, int buttons, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultAnswer) override;
    OpenFileOutcome openFileDialog(const OpenFileRequest& request) override;
    [[noreturn]] void endProgram() override;
};

// The exit status of a run that fails: 1, unless a verb whose status 1 means something else
// (diff: "the archives differ") sets another.
int FailureStatus();
void SetFailureStatus(int status);

// Names, while it lives, the file that the messages of the current step concern. A failure that
// leaves the step keeps the file named, so that the report of whoever catches it names it too.
class ConcernedFile {
public:
    explicit ConcernedFile(const QString& path);
    ~ConcernedFile();
    ConcernedFile(const ConcernedFile&) = delete;
    ConcernedFile& operator=(const ConcernedFile&) = delete;

private:
    QString previous_;
    int failuresUnderWay_;
};

// Names no file any more, as at the start of the program.
void ClearConcernedFile();
