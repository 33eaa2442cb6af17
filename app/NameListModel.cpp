#include "app/NameListModel.h"

#include "biography/NameList.h"

int NameListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant NameListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= lines_.size()) return {};
    return lines_[index.row()];
}

void NameListModel::setLines(QStringList lines) {
    beginResetModel();
    lines_ = std::move(lines);
    foldedNames_.clear();
    folded_ = false;
    endResetModel();
}

void NameListModel::appendLines(const QStringList& lines) {
    if (lines.isEmpty()) return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(lines.size()) - 1);
    lines_.append(lines);
    if (folded_) {
        for (const QString& line : lines) foldedNames_.append(FoldForSearch(NameOfLine(line)));
    }
    endInsertRows();
}

void NameListModel::removeLastLines(int count) {
    const int first = rowCount() - count;
    if (count <= 0 || first < 0) return;
    beginRemoveRows({}, first, rowCount() - 1);
    lines_.resize(first);
    if (folded_) foldedNames_.resize(first);
    endRemoveRows();
}

void NameListModel::replaceLine(int row, const QString& line) {
    lines_[row] = line;
    if (folded_) foldedNames_[row] = FoldForSearch(NameOfLine(line));
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}

const QStringList& NameListModel::foldedNames() {
    if (!folded_) {
        foldedNames_.clear();
        foldedNames_.reserve(lines_.size());
        for (const QString& line : lines_) foldedNames_.append(FoldForSearch(NameOfLine(line)));
        folded_ = true;
    }
    return foldedNames_;
}
