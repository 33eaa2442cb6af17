#pragma once

#include "common/Platform.h"

// The platform of the command-line tool: a message is written to standard error as its lines
// followed by its title; input boxes and file dialogs answer "cancelled"; ending exits with 1.
class ConsolePlatform : public Platform {
public:
    int messageBox(const QString& prompt, int buttons, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultAnswer) override;
    OpenFileOutcome openFileDialog(const OpenFileRequest& request) override;
    [[noreturn]] void endProgram() override;
};
