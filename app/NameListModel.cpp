/*
 * Serves the session's lines as list rows, reading their text on demand and keeping only a row
 * count of its own. That count changes between Qt's begin and end calls, so views never see it
 * move unannounced.
 */
#include "app/NameListModel.h"

#include "biography/editor/EditorSession.h"
#include "common/desktop/QtText.h"

NameListModel::NameListModel(const EditorSession& session, QObject* parent)
    : QAbstractListModel(parent), session_(session) {}

int NameListModel::rowCount(const QModelIndex& parent) const {
    // A list's rows have no children, so a valid parent has none.
    return parent.isValid() ? 0 : rows_;
}

QVariant NameListModel::data(const QModelIndex& index, int role) const {
    // While lines go, the list may ask for one that the session no longer has.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= session_.lineCount())
        return {};
    return ToQString(session_.line(index.row()));
}

void NameListModel::reload() {
    beginResetModel();
    rows_ = session_.lineCount();
    endResetModel();
}

void NameListModel::sync() {
    const int lines = session_.lineCount();
    // From 10 rows to 12 lines, rows 10 to 11 are inserted; from 12 rows to 10 lines, the same two
    // are removed.
    if (lines > rows_) {
        beginInsertRows({}, rows_, lines - 1);
        rows_ = lines;
        endInsertRows();
    } else if (lines < rows_) {
        beginRemoveRows({}, lines, rows_ - 1);
        rows_ = lines;
        endRemoveRows();
    }
}

void NameListModel::redrawAll() {
    if (rows_ > 0) emit dataChanged(index(0), index(rows_ - 1), {Qt::DisplayRole});
}

void NameListModel::recordChanged(int row) {
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}
