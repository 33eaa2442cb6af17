/*
 * Filters the events by which text enters a one-line box: paste keys, middle click, drag and drop,
 * and the context menu. HoldsText decides whether the offered data counts as text, and what passes
 * goes through InsertLine, the one place that trims and refuses it. PasteOnlyText installs the
 * filter, while TextOnlyContextMenu also serves callers that extend the menu.
 */
#include "app/PastedText.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <optional>
#include <string>

#include "app/StandardMenu.h"
#include "biography/ControlCharacters.h"
#include "common/MessageIcons.h"
#include "common/MessageTitles.h"
#include "common/desktop/MessageBox.h"
#include "common/desktop/QtText.h"

namespace {

bool ClipboardHoldsText(QClipboard::Mode mode) {
    return HoldsText(QGuiApplication::clipboard()->mimeData(mode));
}

// The clipboard that a paste key reads: Ctrl+Shift+Insert pastes the selection where there is one.
QClipboard::Mode PastedFrom(const QKeyEvent* key) {
    // The modifiers must be exactly these two. Where the platform has no selection, the same keys
    // read the ordinary clipboard.
    const bool fromSelection = QGuiApplication::clipboard()->supportsSelection() &&
                               key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               key->key() == Qt::Key_Insert;
    return fromSelection ? QClipboard::Selection : QClipboard::Clipboard;
}

// Inserts into a one-line box what a paste or drop of text brings: its first line, refused (and
// told) when it holds a control character.
void InsertLine(QLineEdit* box, const QString& text) {
    const std::u16string_view line = FirstLineOf(ViewOf(text));
    if (const std::optional<std::u16string> refusal = LineControlCharacterRefusal(line)) {
        GFnc_ShowMessage(ToQString(*refusal), kIconExclamation, ToQString(kInputErrorTitle));
        // A refusal leaves the box's text and its selection as they were.
        return;
    }
    // QLineEdit's insert replaces the selected text, as typing does.
    box->insert(ToQString(line));
}

void PasteLine(QLineEdit* box, QClipboard::Mode mode) {
    if (ClipboardHoldsText(mode)) InsertLine(box, QGuiApplication::clipboard()->text(mode));
}

// Returning true keeps an event from the box, whose own handling would insert unchecked text;
// returning false lets the box handle it as usual.
class TextOnlyPaste : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (!box || !event) return false;
        switch (event->type()) {
            case QEvent::KeyPress: {
                const auto* key = static_cast<QKeyEvent*>(event);
                // A read-only box keeps its own handling, which changes nothing.
                if (!key->matches(QKeySequence::Paste) || box->isReadOnly()) return false;
                PasteLine(box, PastedFrom(key));
                // The key is consumed even when nothing was pasted; otherwise the box would paste
                // by itself.
                return true;
            }
            case QEvent::MouseButtonRelease:
                // QLineEdit pastes the selection when the middle button is released, so the
                // release is the event to catch.
                if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton ||
                    box->isReadOnly() || !QGuiApplication::clipboard()->supportsSelection())
                    return false;
                // Without this, the insertion would replace the text selected in the box.
                box->deselect();
                PasteLine(box, QClipboard::Selection);
                return true;
            case QEvent::DragEnter:
            case QEvent::DragMove: {
                // Enter and move events both derive from QDropEvent, so one cast serves the two.
                auto* drag = static_cast<QDropEvent*>(event);
                if (HoldsText(drag->mimeData())) return false;
                drag->ignore();
                return true;
            }
            case QEvent::Drop: {
                auto* drop = static_cast<QDropEvent*>(event);
                if (HoldsText(drop->mimeData())) {
                    // Moves the caret under the mouse first, since InsertLine inserts at the
                    // caret.
                    box->setCursorPosition(box->cursorPositionAt(drop->position().toPoint()));
                    InsertLine(box, drop->mimeData()->text());
                    drop->acceptProposedAction();
                } else {
                    drop->ignore();
                }
                return true;
            }
            case QEvent::ContextMenu:
                TextOnlyContextMenu(box)->popup(
                    static_cast<QContextMenuEvent*>(event)->globalPos());
                return true;
            default:
                return false;
        }
    }
};

}  // namespace

bool HoldsText(const QMimeData* data) {
    // A file or a link, dragged or copied, comes with its path or address as text as well.
    return data && data->hasFormat(QStringLiteral("text/plain")) && !data->hasUrls();
}

QMenu* TextOnlyContextMenu(QLineEdit* box) {
    QMenu* menu = box->createStandardContextMenu();
    if (QAction* paste =
            StandardEntry(menu, QLatin1StringView("edit-paste"), QKeySequence::Paste)) {
        // The entry's own state is kept in the condition, so a read-only box does not get it
        // enabled.
        paste->setEnabled(paste->isEnabled() && ClipboardHoldsText(QClipboard::Clipboard));
        // The entry is wired to the box's own paste; left connected, that would run beside the
        // checked one. This has to come before the new connection, which it would otherwise remove
        // too.
        paste->disconnect();
        QObject::connect(paste, &QAction::triggered, box,
                         [box] { PasteLine(box, QClipboard::Clipboard); });
    }
    // popup returns while the menu is still open, so the menu has to dispose of itself.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    return menu;
}

void PasteOnlyText(QLineEdit* box) {
    // As a child of the box, the filter lives as long as the box does.
    box->installEventFilter(new TextOnlyPaste(box));
}
