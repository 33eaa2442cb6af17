#pragma once

#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "common/desktop/Platform.h"

// Thrown by RecordingPlatform::endProgram so that a test sees the program end "at once". It
// must not derive from std::exception: every catch (const std::exception&) of the program
// would take it for a failure and handle it, and the program would go on where it must stop.
struct ProgramEnded {};

// The stand-in platform of tests, benchmarks and fuzzers: every message box is recorded and
// answered from a queue (with its default button when the queue is empty), input boxes and file
// dialogs answer from queues (cancelled when empty), and ending the program throws ProgramEnded. It
// installs itself for its lifetime and then puts back the platform installed before it.
class RecordingPlatform : public Platform {
public:
    struct Message {
        QString prompt;
        int buttons;
        QString title;
    };

    RecordingPlatform();
    ~RecordingPlatform() override;
    RecordingPlatform(const RecordingPlatform&) = delete;
    RecordingPlatform& operator=(const RecordingPlatform&) = delete;

    int messageBox(const QString& prompt, int buttons, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultAnswer) override;
    OpenFileOutcome openFileDialog(const OpenFileRequest& request) override;
    [[noreturn]] void endProgram() override;

    std::vector<Message> messages;
    std::deque<int> messageAnswers;
    std::vector<Message> inputPrompts;
    std::vector<QString> inputDefaults;
    std::deque<std::optional<QString>> inputAnswers;
    std::vector<OpenFileRequest> dialogRequests;
    std::deque<OpenFileOutcome> dialogAnswers;
    int endCount = 0;

private:
    Platform* previous_;
};
