/*
 * Keeps content without plain text out of one-line boxes. A filter installed by PasteOnlyText sees
 * paste keys, middle clicks, drags and context-menu requests before the box does, and each path
 * asks HoldsText about the data concerned. The filter has no state of its own; it looks at the
 * clipboard anew for each event.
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

#include "app/StandardMenu.h"

namespace {

bool ClipboardHoldsText(QClipboard::Mode mode) {
    return HoldsText(QGuiApplication::clipboard()->mimeData(mode));
}

// The clipboard that a paste key reads: Ctrl+Shift+Insert pastes the selection where there is one.
QClipboard::Mode PastedFrom(const QKeyEvent* key) {
    // Without a selection clipboard the same keys are checked against the ordinary clipboard.
    const bool fromSelection = QGuiApplication::clipboard()->supportsSelection() &&
                               key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               key->key() == Qt::Key_Insert;
    return fromSelection ? QClipboard::Selection : QClipboard::Clipboard;
}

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
                // True swallows the key; a paste that does hold text goes on to the box, which
                // inserts it itself.
                return key->matches(QKeySequence::Paste) && !ClipboardHoldsText(PastedFrom(key));
            }
            case QEvent::MouseButtonRelease:
                // The line edit pastes the selection when the middle button is released, so the
                // release is the event to stop.
                return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
                       !ClipboardHoldsText(QClipboard::Selection);
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop: {
                auto* drop = static_cast<QDropEvent*>(event);
                if (HoldsText(drop->mimeData())) return false;
                // Ignoring the event tells the drag's source that it is refused, and returning
                // true keeps the box from accepting it after all.
                drop->ignore();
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
    // hasText() would also say yes to a list of URLs, so the format itself is asked for.
    return data && data->hasFormat(QStringLiteral("text/plain"));
}

QMenu* TextOnlyContextMenu(QLineEdit* box) {
    QMenu* menu = box->createStandardContextMenu();
    // This can only disable the entry: one that Qt has already disabled stays so even when the
    // clipboard holds text.
    if (QAction* paste = StandardEntry(menu, QLatin1StringView("edit-paste"), QKeySequence::Paste))
        paste->setEnabled(paste->isEnabled() && ClipboardHoldsText(QClipboard::Clipboard));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    return menu;
}

void PasteOnlyText(QLineEdit* box) {
    // The box owns the filter, which is deleted with it.
    box->installEventFilter(new TextOnlyPaste(box));
}
