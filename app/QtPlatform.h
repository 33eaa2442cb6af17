#pragma once

#include "common/Platform.h"

class QWidget;

// The real modal boxes of the editor: QMessageBox with one OK button, QInputDialog, QFileDialog,
// and an immediate process exit.
class QtPlatform : public Platform {
public:
    int messageBox(const QString& prompt, int buttons, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultAnswer) override;
    OpenFileOutcome openFileDialog(const OpenFileRequest& request) override;
    [[noreturn]] void endProgram() override;
};
