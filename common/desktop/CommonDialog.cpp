#include "common/desktop/CommonDialog.h"

#include <QFileInfo>
#include <algorithm>
#include <exception>

#include "common/Failure.h"
#include "common/ProcName.h"
#include "common/desktop/MessageBox.h"
#include "common/desktop/Platform.h"
#include "common/desktop/QtText.h"

namespace {
const QString kDialogTitle = QStringLiteral("ファイル選択");

// The directory part of path: everything before its last separator. A file in the root keeps
// the root itself; a path without a separator names no directory.
QString DirectoryOf(const QString& path) {
    const qsizetype last =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    if (last < 0) return QString();
    if (last == 0) return path.left(1);
    return path.left(last);
}

// An ordinary file that a person would see: a directory, a dot-file or a special file does not
// count.
bool IsOrdinaryFile(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

OpenFileOutcome ShowDialog(const OpenFileRequest& request) {
    try {
        return CurrentPlatform().openFileDialog(request);
    } catch (const std::exception& failure) {
        return {OpenFileOutcome::Kind::Failed, QString(), ToQString(DescribeFailure(failure))};
    }
}

// A failure without words of its own still has to tell the user that the dialog failed.
QString DescriptionOf(const OpenFileOutcome& outcome) {
    if (!outcome.description.trimmed().isEmpty()) return outcome.description;
    return QStringLiteral("ファイル選択ダイアログを表示できませんでした。");
}
}  // namespace

bool GFnc_LoadCommonDialog(QString& path, const QString& filter) {
    gProcName = "GFnc_LoadCommonDialog";
    const OpenFileRequest request{filter, DirectoryOf(path)};
    for (;;) {
        const OpenFileOutcome outcome = ShowDialog(request);
        switch (outcome.kind) {
            case OpenFileOutcome::Kind::Cancelled:
                return false;
            case OpenFileOutcome::Kind::InvalidName:
                continue;
            case OpenFileOutcome::Kind::Failed:
                GFnc_ShowMessage(DescriptionOf(outcome), kIconExclamation, kDialogTitle);
                return false;
            case OpenFileOutcome::Kind::Chosen:
                if (IsOrdinaryFile(outcome.path)) {
                    path = outcome.path;
                    return true;
                }
                GFnc_ShowMessage(QStringLiteral("指定されたファイルは存在しません。"),
                                 kIconExclamation, kDialogTitle);
                continue;
        }
    }
}
