#pragma once

#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "common/Platform.h"

// Thrown by RecordingPlatform::endProgram so that a test sees the program end "at once".
struct ProgramEnded {};

// A platform for tests: every message box is recorded and answered with OK, input boxes and
// file dialogs answer from queues, and ending the program throws ProgramEnded.
class RecordingPlatform : public Platform {
public:
    struct Message {
        QString prompt;
        int buttons;
        QString title;
    };

    RecordingPlatform() { InstallPlatform(this); }
    ~RecordingPlatform() override { InstallPlatform(nullptr); }

    int messageBox(const QString& prompt, int buttons, const QString& title) override {
        messages.push_back({prompt, buttons, title});
        return 1;
    }
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultAnswer) override {
        inputPrompts.push_back({prompt, 0, title});
        inputDefaults.push_back(defaultAnswer);
        std::optional<QString> answer;
        if (!inputAnswers.empty()) {
            answer.swap(inputAnswers.front());
            inputAnswers.pop_front();
        }
        return answer;
    }
    OpenFileOutcome openFileDialog(const OpenFileRequest& request) override {
        dialogRequests.push_back(request);
        if (dialogAnswers.empty()) return {};
        auto answer = dialogAnswers.front();
        dialogAnswers.pop_front();
        return answer;
    }
    [[noreturn]] void endProgram() override {
        ++endCount;
        throw ProgramEnded{};
    }

    std::vector<Message> messages;
    std::vector<Message> inputPrompts;
    std::vector<QString> inputDefaults;
    std::deque<std::optional<QString>> inputAnswers;
    std::vector<OpenFileRequest> dialogRequests;
    std::deque<OpenFileOutcome> dialogAnswers;
    int endCount = 0;
};
