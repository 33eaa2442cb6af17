/*
 * Passes the request unchanged to whichever platform is installed at the moment of the call.
 */
#include "common/desktop/InputBox.h"

#include "common/desktop/Platform.h"

std::optional<QString> ShowInputBox(const QString& prompt, const QString& title,
                                    const QString& defaultAnswer) {
    return CurrentPlatform().inputBox(prompt, title, defaultAnswer);
}
