#pragma once

#include <QString>
#include <optional>

// What the file-open dialog is asked for: the filter as "description|pattern|…" and the
// directory in which it opens (empty: the platform's choice).
struct OpenFileRequest {
    QString filter;
    QString initialDirectory;
};

// One showing of the file-open dialog.
struct OpenFileOutcome {
    enum class Kind {
        Chosen,       // path holds the full path of the chosen file
        Cancelled,    // the user cancelled (32755)
        InvalidName,  // the name typed is not a valid file name (20477): show the dialog again
        Failed,       // any other failure; description says what
    };
    Kind kind = Kind::Cancelled;
    QString path;
    QString description;
};

// The modal boxes and the ending of the process: the one seam between the program and the
// person in front of it. The editor installs the real dialogs, the command-line tool prints to
// standard error, and tests answer from a script.
class Platform {
public:
    virtual ~Platform() = default;

    // Shows a modal box with one OK button, or Yes and No (common/MessageBox.h); icon code 16,
    // 48 or 64 in buttons. Returns the code of the button that closed it (1 for OK, 6 for Yes,
    // 7 for No).
    virtual int messageBox(const QString& prompt, int buttons, const QString& title) = 0;
    // A modal one-line input box; nullopt when cancelled.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultAnswer) = 0;
    virtual OpenFileOutcome openFileDialog(const OpenFileRequest& request) = 0;
    // Ends the process at once with a non-zero status: nothing else runs, nothing is written.
    [[noreturn]] virtual void endProgram() = 0;
};

// The platform in use; the caller keeps ownership. Without one installed, messages go to
// standard error and ending the program exits with status 1.
Platform& CurrentPlatform();
// Installs platform (nullptr: none) and returns the one installed before it.
Platform* InstallPlatform(Platform* platform);

// Ends the program at once through the installed platform.
[[noreturn]] void EndProgramAtOnce();
