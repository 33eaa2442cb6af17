/*
 * Puts together the text of an unexpected-error report and shows it through GFnc_ShowMessage as a
 * critical box with one OK button. The report without a name line is joined here and returned, not
 * shown.
 */
#include "common/desktop/UnexpectedError.h"

#include "common/UnexpectedErrorReport.h"
#include "common/desktop/MessageBox.h"
#include "common/desktop/QtText.h"

namespace {
const QString kFirstLine = ToQString(kUnexpectedErrorFirstLine);
const QString kCrLf = QStringLiteral("\r\n");
}  // namespace

QString UnexpectedErrorText(const QString& description, const char* nameLine) {
    // nameLine is read as UTF-8; null counts as empty text.
    return ToQString(
        UnexpectedErrorReport(ViewOf(description), QString::fromUtf8(nameLine).toStdU16String()));
}

QString UnexpectedErrorTextWithoutName(const QString& description) {
    return kFirstLine + kCrLf + description + kCrLf;
}

void ShowUnexpectedError(const QString& description, const char* nameLine) {
    const QString text = UnexpectedErrorText(description, nameLine);
    GFnc_ShowMessage(text, kIconCritical, QString::fromUtf8(kUnexpectedErrorTitle));
}
