/*
 * Writes messages to standard error, headed by a path held in one variable for the whole program.
 * A ConcernedFile sets that path for its scope and puts the previous one back, so scopes nest.
 * When an exception ends the scope the path stays, and a message shown after the unwinding still
 * names the file.
 */
#include "common/ConsolePlatform.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "common/MessageBox.h"

namespace {
QString concernedFile;
}  // namespace

ConcernedFile::ConcernedFile(const QString& path)
    : previous_(concernedFile), failuresUnderWay_(std::uncaught_exceptions()) {
    concernedFile = path;
}

ConcernedFile::~ConcernedFile() {
    // Counts are compared, not tested for zero, so a scope opened during another unwinding still
    // restores its path.
    if (std::uncaught_exceptions() <= failuresUnderWay_) concernedFile = previous_;
}

void ClearConcernedFile() {
    concernedFile.clear();
}

int ConsolePlatform::messageBox(const QString& prompt, int buttons, const QString& title) {
    QString text;
    if (!concernedFile.isEmpty()) text = QStringLiteral("ファイル: %1\n").arg(concernedFile);
    text += prompt;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
    text += title + QLatin1Char('\n');
    const QByteArray utf8 = text.toUtf8();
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
    // _Exit runs no destructors or atexit handlers, so buffered output is flushed first.
    std::fflush(nullptr);
    std::_Exit(1);
}
