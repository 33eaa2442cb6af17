/*
 * Answers the program's dialogs without a user: messages go to standard error and get their
 * default answer. ConcernedFile objects nest, each setting the shared file name that messageBox
 * adds and restoring the earlier one on a normal exit.
 */
#include "common/desktop/ConsolePlatform.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "common/ConsoleMessage.h"
#include "common/desktop/MessageBox.h"
#include "common/desktop/QtText.h"

namespace {
QString concernedFile;
int failureStatus = 1;
}  // namespace

int FailureStatus() {
    return failureStatus;
}

void SetFailureStatus(int status) {
    failureStatus = status;
}

ConcernedFile::ConcernedFile(const QString& path)
    : previous_(concernedFile), failuresUnderWay_(std::uncaught_exceptions()) {
    concernedFile = path;
}

ConcernedFile::~ConcernedFile() {
    // More exceptions in flight than at construction means that this object is being unwound. The
    // name then stays for the catcher's report, and with nested objects the innermost name
    // survives.
    if (std::uncaught_exceptions() <= failuresUnderWay_) concernedFile = previous_;
}

void ClearConcernedFile() {
    concernedFile.clear();
}

int ConsolePlatform::messageBox(const QString& prompt, int buttons, const QString& title) {
    const QByteArray utf8 =
        ToQString(ConsoleMessageLine(ViewOf(title), ViewOf(prompt), ViewOf(concernedFile)))
            .toUtf8();
    std::fwrite(utf8.constData(), 1, static_cast<size_t>(utf8.size()), stderr);
    std::fflush(stderr);
    return DefaultAnswerOf(buttons);
}

std::optional<QString> ConsolePlatform::inputBox(const QString&, const QString&, const QString&) {
    return std::nullopt;
}

OpenFileOutcome ConsolePlatform::openFileDialog(const OpenFileRequest&) {
    return {};
}

void ConsolePlatform::endProgram() {
    // _Exit runs no destructors or exit handlers and need not flush, so buffered output is written
    // out first.
    std::fflush(nullptr);
    std::_Exit(failureStatus);
}
