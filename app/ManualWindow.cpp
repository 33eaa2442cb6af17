/*
 * Shows a Markdown manual in a single reusable window, reading the file only when no such window
 * exists.
 */
#include "app/ManualWindow.h"

#include <QFile>
#include <QPointer>
#include <QTextBrowser>

#include "biography/EditorMessages.h"
#include "common/MessageIcons.h"
#include "common/desktop/MessageBox.h"
#include "common/desktop/ProgramDirectory.h"
#include "common/desktop/QtText.h"

void ShowManual(QWidget* editor) {
    // Turns null when the browser is destroyed, so the next call reads the file afresh instead of
    // using a dead window.
    static QPointer<QTextBrowser> shown;
    if (!shown) {
        const QString path = PathInProgramDirectory(ToQString(kManualFileName));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            GFnc_ShowMessage(ToQString(ManualUnreadableMessage(path.toStdU16String())),
                             kIconExclamation, ToQString(kProcessErrorTitle));
            // Nothing was created, so asking again tries the file again.
            return;
        }
        shown = new QTextBrowser(editor);
        // A widget with a parent is otherwise embedded in it; the editor still owns this window.
        shown->setWindowFlag(Qt::Window);
        shown->setAttribute(Qt::WA_DeleteOnClose);
        shown->setObjectName(QStringLiteral("manual"));
        shown->setWindowTitle(ToQString(kManualTitle));
        shown->setOpenExternalLinks(true);
        shown->setMarkdown(QString::fromUtf8(file.readAll()));
        shown->resize(720, 640);
    }
    shown->show();
    shown->raise();
    shown->activateWindow();
}
