#pragma once

#include <QKeySequence>
#include <QList>
#include <functional>

class QObject;
class QWidget;

// The keys of the window's one history: Ctrl+Z undoes; Ctrl+Y and Ctrl+Shift+Z redo, with the
// platform's own keys for both.
QList<QKeySequence> UndoKeys();
QList<QKeySequence> RedoKeys();

// What a box tells the window's history, and asks it.
struct BoxHistory {
    std::function<void()> undo;
    std::function<void()> redo;
    std::function<bool()> canUndo;
    std::function<bool()> canRedo;
    // The caret was moved, or the box left, so the next change begins a step of its own.
    std::function<void()> typingInterrupted;
};

// The box's undo and redo keys, and 元に戻す and やり直す of its context menu, go to the window's
// history instead of the box's own. Gives the object that routes them, a child of the box; deleting
// it ends the routing.
QObject* RouteBoxHistory(QWidget* box, BoxHistory history);
