#include "biography/table/TableChange.h"

#include <algorithm>

#include "biography/table/TableCell.h"

std::u16string DescribeChange(const TableChange& change, TableFormat format) {
    return TableNumber(change.number) + u" " + CellExcerpt(change.name) + u" " +
           std::u16string(ColumnName(format, change.column)) + u": " + CellExcerpt(change.before) +
           u" → " + CellExcerpt(change.after);
}

std::vector<TableChange> CompareRecords(const std::vector<RetBlock>& before,
                                        const std::vector<RetBlock>& after) {
    std::vector<TableChange> changes;
    const std::size_t blocks = std::min(before.size(), after.size());
    for (std::size_t b = 0; b < blocks; ++b) {
        for (std::size_t s = 0; s < kSlotsPerBlock; ++s) {
            const RetRecord& old = before[b].Records[s];
            const RetRecord& now = after[b].Records[s];
            for (const TableColumn column : kTextColumns) {
                if (ColumnText(old, column) == ColumnText(now, column)) continue;
                changes.push_back({static_cast<int>(b * kSlotsPerBlock + s),
                                   std::u16string(ColumnText(now, TableColumn::Name)), column,
                                   std::u16string(ColumnText(old, column)),
                                   std::u16string(ColumnText(now, column))});
            }
        }
    }
    return changes;
}
