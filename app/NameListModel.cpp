#include "app/NameListModel.h"

#include <utility>

#include "biography/NameList.h"
#include "common/desktop/QtText.h"

NameListModel::NameListModel(std::vector<RetBlock>& blocks, QObject* parent)
    : QAbstractListModel(parent), blocks_(blocks) {}

int NameListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant NameListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows_) return {};
    return ToQString(
        FormatNameLine(index.row(), RecordOfLine(std::as_const(blocks_), index.row()).Name.text()));
}

RetRecord& NameListModel::record(int row) {
    return RecordOfLine(blocks_, row);
}

void NameListModel::reload() {
    beginResetModel();
    rows_ = static_cast<int>(blocks_.size()) * kSlotsPerBlock;
    endResetModel();
}

void NameListModel::appendBlock(RetBlock block) {
    beginInsertRows({}, rows_, rows_ + kSlotsPerBlock - 1);
    blocks_.push_back(std::move(block));
    rows_ += kSlotsPerBlock;
    endInsertRows();
}

RetBlock NameListModel::takeLastBlock() {
    beginRemoveRows({}, rows_ - kSlotsPerBlock, rows_ - 1);
    RetBlock last = std::move(blocks_.back());
    blocks_.pop_back();
    rows_ -= kSlotsPerBlock;
    endRemoveRows();
    return last;
}

void NameListModel::recordChanged(int row) {
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}

int NameListModel::findNextName(int selected, const QString& text) const {
    return FindNextName(rows_, selected, ViewOf(text), [this](int row) -> const std::u16string& {
        return RecordOfLine(std::as_const(blocks_), row).Name.text();
    });
}
