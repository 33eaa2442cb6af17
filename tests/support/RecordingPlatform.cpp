/*
 * Answers the program's dialogs from queues that a test fills beforehand, and logs each request
 * before it looks for an answer, so unanswered requests are on record too.
 */
#include "tests/support/RecordingPlatform.h"

#include "common/desktop/MessageBox.h"

// InstallPlatform returns the platform it replaces; nested instances must go in reverse order for
// the first one to come back.
RecordingPlatform::RecordingPlatform() : previous_(InstallPlatform(this)) {}

RecordingPlatform::~RecordingPlatform() {
    InstallPlatform(previous_);
}

int RecordingPlatform::messageBox(const QString& prompt, int buttons, const QString& title) {
    messages.push_back({prompt, buttons, title});
    if (messageAnswers.empty()) return DefaultAnswerOf(buttons);
    const int answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
}

std::optional<QString> RecordingPlatform::inputBox(const QString& prompt, const QString& title,
                                                   const QString& defaultAnswer) {
    inputPrompts.push_back({prompt, 0, title});
    inputDefaults.push_back(defaultAnswer);
    std::optional<QString> answer;
    if (!inputAnswers.empty()) {
        // A queued nullopt cancels the box, just as an empty queue does.
        answer.swap(inputAnswers.front());
        inputAnswers.pop_front();
    }
    return answer;
}

OpenFileOutcome RecordingPlatform::openFileDialog(const OpenFileRequest& request) {
    dialogRequests.push_back(request);
    if (dialogAnswers.empty()) return {};
    OpenFileOutcome answer = dialogAnswers.front();
    dialogAnswers.pop_front();
    return answer;
}

void RecordingPlatform::endProgram() {
    // Counted before the throw, since nothing after it runs.
    ++endCount;
    throw ProgramEnded{};
}
