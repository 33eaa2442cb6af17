#pragma once

#include <QStyledItemDelegate>

// Draws list lines as usual; the tooltip of a line that the list cuts short shows the whole line.
// A line shown whole has no tooltip.
class CutLineToolTip : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};
