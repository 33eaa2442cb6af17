#include "app/QtPlatform.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "app/JapaneseFileColumns.h"
#include "app/PastedText.h"
#include "app/Startup.h"
#include "common/ShortenedMessage.h"
#include "common/desktop/MessageBox.h"
#include "common/desktop/QtText.h"
#include "common/desktop/RunArchive.h"

namespace {
// A box opens over an open modal, else centred on the editor window once that is visible; a
// box shown during start-up has no window to belong to.
QWidget* BoxParent() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    QWidget* editor = ExistingEditorWindow();
    return editor && editor->isVisible() ? editor : nullptr;
}

// The icon part of a message-box code (the button set sits in the low four bits).
QMessageBox::Icon IconOf(int buttons) {
    switch (buttons & 0x70) {
        case 16:
            return QMessageBox::Critical;
        case 32:
            return QMessageBox::Question;
        case 48:
            return QMessageBox::Warning;
        case 64:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// A box taller than the screen cannot be read: a long message shows its start and its question in
// the box, and the whole text in the box's details, which scroll.
void ShowLongTextScrolled(QMessageBox& box, const QString& text) {
    const std::optional<std::u16string> shortened =
        ShortenedMessage(ViewOf(text), u"「詳細を表示」に");
    if (!shortened) return;
    box.setText(ToQString(*shortened));
    box.setDetailedText(text);
}

// "description|pattern|description|pattern…" as Qt's name filters. Qt reads the patterns from
// the parentheses that end each filter, so a description that does not already end with its own
// pattern gets it appended; ';' between patterns becomes Qt's space.
QStringList NameFilters(const QString& filter) {
    const QStringList items = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        const QString& description = items[i];
        QString patterns = items[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString ending = QLatin1Char('(') + patterns + QLatin1Char(')');
        filters << (description.endsWith(ending) ? description
                                                 : description + QLatin1Char(' ') + ending);
    }
    return filters;
}
}  // namespace

QtPlatform::QtPlatform() {
    // Qt's file dialog records its history in the user's "QtProject" settings when it closes. A
    // directory below /dev/null can never be created, so that write fails and nothing is kept.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStringLiteral("/dev/null/none"));
}

int QtPlatform::messageBox(const QString& prompt, int buttons, const QString& title) {
    QString text = prompt;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const bool yesNo = HasYesNo(buttons);
    QMessageBox::StandardButtons shown = QMessageBox::Ok;
    if (yesNo) shown = QMessageBox::Yes | QMessageBox::No;
    if (HasCancel(buttons)) shown |= QMessageBox::Cancel;
    QMessageBox box(IconOf(buttons), title, text, shown, BoxParent());
    box.setTextFormat(Qt::PlainText);
    ShowLongTextScrolled(box, text);
    if (!yesNo) {
        box.setEscapeButton(QMessageBox::Ok);
        box.exec();
        return kAnswerOk;
    }
    switch (DefaultAnswerOf(buttons)) {
        case kAnswerCancel:
            box.setDefaultButton(QMessageBox::Cancel);
            break;
        case kAnswerNo:
            box.setDefaultButton(QMessageBox::No);
            break;
        default:
            box.setDefaultButton(QMessageBox::Yes);
    }
    box.setEscapeButton(EscapeAnswerOf(buttons) == kAnswerCancel ? QMessageBox::Cancel
                                                                 : QMessageBox::No);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return kAnswerYes;
        case QMessageBox::No:
            return kAnswerNo;
        default:
            return EscapeAnswerOf(buttons);
    }
}

std::optional<QString> QtPlatform::inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultAnswer) {
    QInputDialog dialog(BoxParent());
    dialog.setInputMode(QInputDialog::TextInput);
    // The line edit's default limit of 32767 characters would cut a long name it is offered.
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        edit->setMaxLength(std::numeric_limits<int>::max());
        PasteOnlyText(edit);
    }
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultAnswer);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

OpenFileOutcome QtPlatform::openFileDialog(const OpenFileRequest& request) {
    QFileDialog dialog(BoxParent());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // It only opens: no file or folder is deleted, renamed or made from it.
    dialog.setOption(QFileDialog::ReadOnly);
    dialog.setProxyModel(new JapaneseFileColumns(&dialog));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(NameFilters(request.filter));
    dialog.setDirectory(request.initialDirectory.isEmpty() ? RunArchiveFolder()
                                                           : request.initialDirectory);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {OpenFileOutcome::Kind::Cancelled, {}, {}};
    return {OpenFileOutcome::Kind::Chosen, dialog.selectedFiles().constFirst(), {}};
}

void QtPlatform::endProgram() {
    std::fflush(nullptr);
    std::_Exit(1);
}
