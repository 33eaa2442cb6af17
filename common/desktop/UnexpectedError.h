#pragma once

#include <QString>

constexpr const char* kUnexpectedErrorTitle = "予期せぬエラー";

// The text of the unexpected-error report: the fixed first sentence, CR LF, the description,
// CR LF, the name line, CR LF.
QString UnexpectedErrorText(const QString& description, const char* nameLine);
// The report of the entry point, which has no name line: sentence, CR LF, description, CR LF.
QString UnexpectedErrorTextWithoutName(const QString& description);

// Shows the report (icon 16, title "予期せぬエラー"). The text is put together before the message
// box is entered, since that changes gProcName.
void ShowUnexpectedError(const QString& description, const char* nameLine);
