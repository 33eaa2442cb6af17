#pragma once

#include <QString>
#include <optional>

// The modal one-line input box with prompt, title, the answer already filled in, OK and Cancel;
// nullopt when cancelled. A failure passes on to the caller.
std::optional<QString> ShowInputBox(const QString& prompt, const QString& title,
                                    const QString& defaultAnswer);
