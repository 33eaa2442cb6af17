#pragma once

#include <QKeySequence>
#include <QString>
#include <functional>

class QLineEdit;

// The box's own context menu (TextOnlyContextMenu), its entries acting on the box itself, with
// one entry more at its end: caption, showing keys, which runs action.
void AddContextMenuEntry(QLineEdit* box, const QString& caption, const QKeySequence& keys,
                         std::function<void()> action);
