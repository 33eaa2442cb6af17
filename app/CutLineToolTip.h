#pragma once

#include <QStyledItemDelegate>

// Draws list lines as usual; the tooltip of a line whose text the list cuts, by eliding it or at
// the edge of the visible area, shows the whole line. A line shown whole has no tooltip.
class CutLineToolTip : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};
