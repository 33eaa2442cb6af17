#pragma once

#include "common/desktop/Platform.h"

class QWidget;

// The real modal boxes of the editor: QMessageBox with one OK button or Yes and No,
// QInputDialog, QFileDialog, and an immediate process exit. The program keeps no settings, so the
// user settings that Qt's file dialog reads and writes lead nowhere.
class QtPlatform : public Platform {
public:
    QtPlatform();

    int messageBox(const QString& prompt, int buttons, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultAnswer) override;
    OpenFileOutcome openFileDialog(const OpenFileRequest& request) override;
    [[noreturn]] void endProgram() override;
};
