#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

// Runs inspect on the modal dialog of type Dialog as soon as the blocking call that follows has
// opened it. inspect records what it sees and must close the dialog; the test checks afterwards,
// so a failed check never leaves a box open.
template <class Dialog>
void WhenModalOpens(std::function<void(Dialog*)> inspect, int attemptsLeft = 100) {
    QTimer::singleShot(attemptsLeft == 100 ? 0 : 20, [inspect, attemptsLeft] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget()))
            inspect(dialog);
        else if (attemptsLeft > 0)
            WhenModalOpens<Dialog>(inspect, attemptsLeft - 1);
    });
}
