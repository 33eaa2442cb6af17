#include "app/CutLineToolTip.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

namespace {
// Whether the view shows the item's whole text: the style draws it inside the text rectangle
// less a focus margin on either side, and elides what does not fit there.
bool ShowsWholeText(const QAbstractItemView* view, const QStyleOptionViewItem& item) {
    const QStyle* style = view->style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view);
    return item.fontMetrics.horizontalAdvance(item.text) <= text.width() - 2 * margin;
}
}  // namespace

bool CutLineToolTip::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                               const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (!event || !view) return false;
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    if (ShowsWholeText(view, item)) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(event->globalPos(), item.text, view->viewport(), option.rect);
    }
    return true;
}
