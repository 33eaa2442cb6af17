#pragma once

#include <QAbstractListModel>

#include <vector>

#include "biography/RetBlock.h"

// The name list as a view of the records: line n is record n's running number and name, formatted
// when it is shown. The records change through this model, or are announced to it, so that the
// list always has exactly 50 lines per block.
class NameListModel : public QAbstractListModel {
    Q_OBJECT

public:
    NameListModel(std::vector<RetBlock>& blocks, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    RetRecord& record(int row);
    // The blocks were replaced as a whole.
    void reload();
    void appendBlock(RetBlock block);
    RetBlock takeLastBlock();
    // Record row's name changed in place, or the record was replaced.
    void recordChanged(int row);

    // The next record, after the selected row and wrapping to the top, whose name holds text
    // (FindNextName); -1 when none does.
    int findNextName(int selected, const QString& text) const;

private:
    std::vector<RetBlock>& blocks_;
    int rows_ = 0;
};
