/*
 * Finds the fields that differ between two archives and words a single change as one line.
 * CompareRecords pairs records by position and marks each difference as one of text or of stored
 * bytes alone; DescribeChange relies on that mark to choose its wording.
 */
#include "biography/table/TableChange.h"

#include <algorithm>

#include "biography/table/TableCell.h"

std::u16string DescribeChange(const TableChange& change, TableFormat format) {
    const std::u16string place = TableNumber(change.number) + u" " + CellExcerpt(change.name) +
                                 u" " + std::u16string(ColumnName(format, change.column)) + u": ";
    // Equal texts have no first difference, and FirstDifference would give their end, so the
    // excerpt is taken around the start.
    if (change.spellingOnly)
        return place + u"文字は同じで、保存のバイトだけが違います: " +
               CellExcerptAround(change.after, 0);
    const std::size_t at = FirstDifference(change.before, change.after);
    return place + CellExcerptAround(change.before, at) + u" → " +
           CellExcerptAround(change.after, at);
}

std::vector<TableChange> CompareRecords(const std::vector<RetBlock>& before,
                                        const std::vector<RetBlock>& after) {
    std::vector<TableChange> changes;
    // Blocks that only one of the archives has are left out.
    const std::size_t blocks = std::min(before.size(), after.size());
    for (std::size_t b = 0; b < blocks; ++b) {
        for (std::size_t s = 0; s < kSlotsPerBlock; ++s) {
            const RetRecord& old = before[b].Records[s];
            const RetRecord& now = after[b].Records[s];
            for (const TableColumn column : kTextColumns) {
                const bool sameText = ColumnText(old, column) == ColumnText(now, column);
                if (sameText && SameColumnBytes(old, now, column)) continue;
                // The number counts slots through all blocks: slot 2 of block 1 is kSlotsPerBlock
                // + 2.
                changes.push_back({static_cast<int>(b * kSlotsPerBlock + s),
                                   std::u16string(ColumnText(now, TableColumn::Name)), column,
                                   std::u16string(ColumnText(old, column)),
                                   std::u16string(ColumnText(now, column)), sameText});
            }
        }
    }
    return changes;
}
