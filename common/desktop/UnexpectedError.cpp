#include "common/desktop/UnexpectedError.h"

#include "common/desktop/MessageBox.h"

namespace {
const QString kFirstLine = QStringLiteral("予期せぬエラーが発生しました。");
const QString kCrLf = QStringLiteral("\r\n");
}  // namespace

QString UnexpectedErrorText(const QString& description, const char* nameLine) {
    return kFirstLine + kCrLf + description + kCrLf + QString::fromUtf8(nameLine) + kCrLf;
}

QString UnexpectedErrorTextWithoutName(const QString& description) {
    return kFirstLine + kCrLf + description + kCrLf;
}

void ShowUnexpectedError(const QString& description, const char* nameLine) {
    const QString text = UnexpectedErrorText(description, nameLine);
    GFnc_ShowMessage(text, kIconCritical, QString::fromUtf8(kUnexpectedErrorTitle));
}
