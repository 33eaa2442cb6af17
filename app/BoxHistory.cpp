/*
 * Routes a text box's undo and redo to callbacks through an event filter that sees the box's
 * events before the box does. History keys and the context menu's entries end in the same two
 * callbacks, while other keys, clicks and loss of focus run typingInterrupted where the caret may
 * move and then go on to the box. The filter is a child of the box and keeps the callbacks for as
 * long as it lives.
 */
#include "app/BoxHistory.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

#include "app/PastedText.h"
#include "app/StandardMenu.h"

using namespace Qt::StringLiterals;

namespace {

// The platform's bindings come first and an extra key is appended only if absent, so where undo is
// already Ctrl+Z the list holds it once.
QList<QKeySequence> KeysOf(QKeySequence::StandardKey standard,
                           std::initializer_list<QKeySequence> own) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    for (const QKeySequence& key : own) {
        if (!keys.contains(key)) keys.append(key);
    }
    return keys;
}

// Key and modifiers are compared as one combination, so Ctrl+Shift+Z does not count as Ctrl+Z.
bool IsOneOf(const QKeyEvent* event, const QList<QKeySequence>& keys) {
    return keys.contains(QKeySequence(event->keyCombination()));
}

// Keys that change the text where the caret stands; every other key may move it.
bool EditsAtCaret(const QKeyEvent* event) {
    // These keys carry control characters as their text, which the isPrint test below would take
    // for a caret move.
    switch (event->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return true;
        default:
            // An arrow key has empty text and so counts as a possible move; the letter a is
            // printable and does not.
            return !event->text().isEmpty() && event->text().at(0).isPrint();
    }
}

// The menu's own entry replaced by one that runs the history's step.
void ReplaceEntry(QMenu* menu, QLatin1StringView name, QKeySequence::StandardKey key,
                  const std::function<void()>& step, bool enabled) {
    QAction* own = StandardEntry(menu, name, key);
    if (!own) return;
    // A new action has none of the old one's connections, so triggering it runs only step and not
    // the box's own undo or redo.
    auto* entry = new QAction(own->text(), menu);
    entry->setObjectName(name);
    entry->setEnabled(enabled);
    QObject::connect(entry, &QAction::triggered, menu, step);
    // The old entry marks the position, so it may be removed only after the new one is inserted
    // before it.
    menu->insertAction(own, entry);
    menu->removeAction(own);
}

class HistoryRouting : public QObject {
public:
    HistoryRouting(QWidget* box, BoxHistory history)
        : QObject(box), box_(box), history_(std::move(history)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::ShortcutOverride:
            case QEvent::KeyPress: {
                auto* key = static_cast<QKeyEvent*>(event);
                const bool undo = IsOneOf(key, undoKeys_);
                if (!undo && !IsOneOf(key, redoKeys_)) {
                    // One key stroke can arrive as ShortcutOverride and then as KeyPress; only the
                    // second reports the interruption.
                    if (event->type() == QEvent::KeyPress && !EditsAtCaret(key))
                        history_.typingInterrupted();
                    return false;
                }
                // The box takes the key from the window's shortcuts, and then it comes here.
                event->accept();
                // Acting on KeyPress alone keeps one stroke from undoing twice. Returning true for
                // both events keeps the key from the box's own history.
                if (event->type() == QEvent::KeyPress) (undo ? history_.undo : history_.redo)();
                return true;
            }
            case QEvent::MouseButtonPress:
            case QEvent::FocusOut:
                history_.typingInterrupted();
                return false;
            case QEvent::ContextMenu:
                showMenu(static_cast<QContextMenuEvent*>(event));
                return true;
            default:
                return false;
        }
    }

private:
    void showMenu(const QContextMenuEvent* event) {
        QMenu* menu = nullptr;
        // box_ is examined rather than the watched object, since the event may have come through
        // the viewport.
        if (auto* line = qobject_cast<QLineEdit*>(box_)) {
            menu = TextOnlyContextMenu(line);
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(box_)) {
            menu = text->createStandardContextMenu(event->pos());
            // popup below returns at once, so the menu has to delete itself on closing;
            // TextOnlyContextMenu sets the same attribute for a one-line box.
            menu->setAttribute(Qt::WA_DeleteOnClose);
        }
        if (!menu) return;
        // canUndo and canRedo are asked as the menu opens, so the entries show the history's state
        // at that moment.
        ReplaceEntry(menu, "edit-undo"_L1, QKeySequence::Undo, history_.undo, history_.canUndo());
        ReplaceEntry(menu, "edit-redo"_L1, QKeySequence::Redo, history_.redo, history_.canRedo());
        menu->popup(event->globalPos());
    }

    QWidget* box_;
    BoxHistory history_;
    const QList<QKeySequence> undoKeys_ = UndoKeys();
    const QList<QKeySequence> redoKeys_ = RedoKeys();
};

}  // namespace

QList<QKeySequence> UndoKeys() {
    return KeysOf(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)});
}

QList<QKeySequence> RedoKeys() {
    return KeysOf(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
}

QObject* RouteBoxHistory(QWidget* box, BoxHistory history) {
    auto* routing = new HistoryRouting(box, std::move(history));
    box->installEventFilter(routing);
    // A multi-line box takes its clicks on its viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(box))
        area->viewport()->installEventFilter(routing);
    return routing;
}
