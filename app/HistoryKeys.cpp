/*
 * Sends a box's undo and redo keys to callbacks instead of the box's own history, and reports when
 * the caret may have moved. RouteBoxHistory puts one filter object on the box, and on the viewport
 * of a scrolling box; the filter consumes the history keys and lets other events through. It is a
 * child of the box and holds the callbacks and both key lists.
 */
#include "app/HistoryKeys.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QWidget>

namespace {

QList<QKeySequence> KeysOf(QKeySequence::StandardKey standard,
                           std::initializer_list<QKeySequence> own) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    for (const QKeySequence& key : own) {
        // Skips a key the platform already binds, so no combination is listed twice.
        if (!keys.contains(key)) keys.append(key);
    }
    return keys;
}

bool IsOneOf(const QKeyEvent* event, const QList<QKeySequence>& keys) {
    // keyCombination joins key and modifiers, so both must agree with a listed entry.
    return keys.contains(QKeySequence(event->keyCombination()));
}

// Keys that change the text where the caret stands; every other key may move it.
bool EditsAtCaret(const QKeyEvent* event) {
    switch (event->key()) {
        // Named one by one because their text is a control character, which isPrint rejects.
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return true;
        default:
            // Home or an arrow key has no text and gives false, so the caller treats it as a caret
            // move.
            return !event->text().isEmpty() && event->text().at(0).isPrint();
    }
}

class HistoryRouting : public QObject {
public:
    HistoryRouting(QWidget* box, BoxHistory history) : QObject(box), history_(std::move(history)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::ShortcutOverride:
            case QEvent::KeyPress: {
                auto* key = static_cast<QKeyEvent*>(event);
                const bool undo = IsOneOf(key, undoKeys_);
                if (!undo && !IsOneOf(key, redoKeys_)) {
                    // The ShortcutOverride that precedes a key press is left out, so one stroke
                    // reports at most one interruption.
                    if (event->type() == QEvent::KeyPress && !EditsAtCaret(key))
                        history_.typingInterrupted();
                    return false;
                }
                // The box takes the key from the window's shortcuts, and then it comes here.
                event->accept();
                // The step runs on KeyPress only; running it on ShortcutOverride as well would
                // take two steps for one stroke.
                if (event->type() == QEvent::KeyPress) (undo ? history_.undo : history_.redo)();
                return true;
            }
            case QEvent::MouseButtonPress:
            case QEvent::FocusOut:
                // A click may move the caret and leaving the box ends the typing; false lets the
                // box still handle the event.
                history_.typingInterrupted();
                return false;
            default:
                return false;
        }
    }

private:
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

void RouteBoxHistory(QWidget* box, BoxHistory history) {
    auto* routing = new HistoryRouting(box, std::move(history));
    box->installEventFilter(routing);
    // A multi-line box takes its clicks on its viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(box))
        area->viewport()->installEventFilter(routing);
}
