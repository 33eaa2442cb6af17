/*
 * Describes, compares and searches record texts as QStrings. CompareRecords and FindInRecords walk
 * blocks, slots and text columns in the same nested order, so their results come in record order
 * and carry the same running number. A search decides on a match with folded text, and only then
 * looks for a place to quote.
 */
#include <algorithm>

#include "biography/NameList.h"
#include "biography/table/RecordTable.h"
#include "common/QtText.h"

namespace {

constexpr qsizetype kExcerptBefore = 15;
constexpr qsizetype kExcerptLength = 40;

// Where text lies in a field, as near as folding lets tell: where it is as typed, else where
// the folded text lies in the folded field.
qsizetype PlaceOf(const QString& field, const QString& text) {
    // The text as typed is tried first because its index belongs to the field itself, with no
    // folding in between.
    const qsizetype typed = field.indexOf(text, 0, Qt::CaseInsensitive);
    if (typed >= 0) return typed;
    // This index counts in the folded field, so it is only near the right place if folding changes
    // lengths. A text found in neither way gives -1, which is raised to 0.
    return std::max<qsizetype>(
        0, ToQString(FoldForSearch(ViewOf(field))).indexOf(ToQString(FoldForSearch(ViewOf(text)))));
}

QString ExcerptAround(const QString& field, qsizetype place) {
    // Place 100 starts the excerpt at 85, and 40 units take it up to 124; a place below 15 starts
    // at 0.
    qsizetype start = std::max<qsizetype>(0, place - kExcerptBefore);
    // Starting on a low surrogate would show half a character, so the start takes in the high one
    // before it.
    if (start > 0 && field[start].isLowSurrogate()) --start;
    qsizetype length = std::min(kExcerptLength, field.size() - start);
    if (start + length < field.size() && field[start + length - 1].isHighSurrogate()) --length;
    QString excerpt = CellExcerpt(field.mid(start, length));
    if (excerpt.endsWith(QChar(0x2026))) excerpt.chop(1);
    return (start > 0 ? QString(QChar(0x2026)) : QString()) + excerpt +
           (start + length < field.size() ? QString(QChar(0x2026)) : QString());
}

}  // namespace

QString DescribeChange(const TableChange& change, TableFormat format) {
    // One arg call with all the texts replaces the markers in a single pass, so a %1 inside a cell
    // is not taken for a marker.
    return QStringLiteral("%1 %2 %3: %4 → %5")
        .arg(TableNumber(change.number), CellExcerpt(change.name),
             ColumnName(format, change.column), CellExcerpt(change.before),
             CellExcerpt(change.after));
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
                // Only the texts count here; fields that differ in their stored bytes alone give
                // no change.
                if (ColumnText(old, column) == ColumnText(now, column)) continue;
                changes.push_back({static_cast<int>(b * kSlotsPerBlock + s),
                                   ToQString(now.Name.text()), column, ColumnText(old, column),
                                   ColumnText(now, column)});
            }
        }
    }
    return changes;
}

std::vector<FoundText> FindInRecords(const std::vector<RetBlock>& blocks, const QString& text) {
    std::vector<FoundText> found;
    // An empty text would be found in every field, so it finds nothing instead.
    if (text.isEmpty()) return found;
    const SearchText search(ViewOf(text));
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        for (std::size_t s = 0; s < kSlotsPerBlock; ++s) {
            const RetRecord& record = blocks[b].Records[s];
            for (const TableColumn column : kTextColumns) {
                const QString field = ColumnText(record, column);
                if (!search.foundIn(ViewOf(field))) continue;
                // One entry per matching field: a record whose name and biography both match is
                // listed twice.
                found.push_back({static_cast<int>(b * kSlotsPerBlock + s),
                                 ToQString(record.Name.text()), column,
                                 ExcerptAround(field, PlaceOf(field, text))});
            }
        }
    }
    return found;
}
