#pragma once

#include <QKeySequence>
#include <QLatin1StringView>

class QAction;
class QMenu;

// The entry of a box's standard context menu that has the name given ("edit-paste") and runs
// key; null when there is none. Qt names the entries of a multi-line box only; a one-line box's
// entry shows its key after a tab. The entry found is given the name, so that both kinds of box
// can be looked up by it afterwards.
QAction* StandardEntry(QMenu* menu, QLatin1StringView name, QKeySequence::StandardKey key);
