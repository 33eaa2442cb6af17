/*
 * Finds a standard menu entry by its object name or by the shortcut shown after the tab in its
 * text.
 */
#include "app/StandardMenu.h"

#include <QAction>
#include <QMenu>

QAction* StandardEntry(QMenu* menu, QLatin1StringView name, QKeySequence::StandardKey key) {
    const QString shownKey = QKeySequence(key).toString(QKeySequence::NativeText);
    for (QAction* action : menu->actions()) {
        if (action->objectName() == name || action->text().endsWith(u'\t' + shownKey)) {
            // Naming an entry found by its shortcut lets later lookups match by name.
            action->setObjectName(name);
            return action;
        }
    }
    return nullptr;
}
