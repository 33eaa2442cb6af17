/*
 * Applies a table of whole records to the blocks in two phases and words the outcome. The first
 * phase turns each row into a RecordEdit on a copy of its record and gathers refusals; the second
 * moves the copies into place, and is reached only without refusals. The summary is filled in the
 * second phase, and the Describe functions build their lines from it.
 */
#include "biography/table/TableImport.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "biography/table/CellCheck.h"
#include "biography/table/TableRows.h"
#include "common/Decimal.h"
#include "common/Failure.h"

namespace {

// Refuses a new text for a field before it is put into a record.
void CheckNewText(std::u16string_view text, TableFormat format, const TableRow& row,
                  TableColumn column) {
    // Raises InputRefused, which ends the row but not the import: ImportRecordTable catches it for
    // each row.
    if (const std::optional<std::u16string> refusal = NewTextRefusal(text, column))
        RefuseInput(TablePlace(format, row, column), *refusal);
}

// A record as a row edits it, and which of its fields change.
struct RecordEdit {
    // Points into the caller's blocks, so the vector must not be resized between making the edit
    // and writing it back.
    RetRecord* record;
    RetRecord edited;
    std::array<bool, kTextColumns.size()> changed{};
};

// What a row does to its record: nullopt when the record already has the row's texts.
std::optional<RecordEdit> EditOfRow(RetRecord& record, const TableRow& row, TableFormat format) {
    std::optional<RecordEdit> edit;
    for (std::size_t k = 0; k < kTextColumns.size(); ++k) {
        const TableColumn column = kTextColumns[k];
        // Equal texts are passed over before the check, so a text already in the record is not
        // refused for what it holds.
        if (ColumnText(record, column) == row.texts[k]) continue;
        CheckNewText(row.texts[k], format, row, column);
        // The record is copied at the first field that differs, so a row without differences costs
        // no copy.
        if (!edit) edit.emplace(RecordEdit{&record, record, {}});
        edit->changed[k] = SetColumnText(edit->edited, column, row.texts[k]);
    }
    // Texts that differ may still leave the record equal once set; such a row does not count as a
    // change.
    if (!edit || edit->edited == record) return std::nullopt;
    // The whole edited record is read back against the row, after all its fields are set.
    if (const std::optional<TableColumn> column =
            ColumnThatReadsBackOtherwise(edit->edited, row.texts))
        RefuseInput(TablePlace(format, row, *column), kReadsBackOtherwise);
    return edit;
}

}  // namespace

TableImport ImportRecordTable(std::string_view file, TableFormat format,
                              std::vector<RetBlock>& blocks) {
    // The table's numbers run from 0 to one less than this.
    const int recordCount = static_cast<int>(blocks.size()) * kSlotsPerBlock;
    const TableRows table = ReadTableRows(file, format, recordCount);
    TableImport result;
    std::vector<RecordEdit> edits;
    for (const TableRow& row : table.rows) {
        // A refusal found while reading takes its turn among those of the edits, which keeps the
        // list in file order.
        if (row.refusal) {
            result.refusals.push_back(*row.refusal);
            continue;
        }
        try {
            if (std::optional<RecordEdit> edit =
                    EditOfRow(RecordOfLine(blocks, row.number), row, format)) {
                for (std::size_t k = 0; k < kTextColumns.size(); ++k) {
                    if (!edit->changed[k]) continue;
                    // Nothing has been written yet, so the record still gives the old text and the
                    // copy the new one. This has to come before the edit is moved into the list.
                    result.changes.push_back(
                        {row.number, std::u16string(ColumnText(edit->edited, TableColumn::Name)),
                         kTextColumns[k],
                         std::u16string(ColumnText(*edit->record, kTextColumns[k])),
                         std::u16string(ColumnText(edit->edited, kTextColumns[k]))});
                }
                edits.push_back(*std::move(edit));
            }
        } catch (const InputRefused& refusal) {
            result.refusals.push_back(refusal);
        }
    }
    // Leaves before the first write. The changes found in the other rows stay in the result with
    // an empty summary, so a caller must look at refusals first.
    if (!result.refusals.empty()) return result;
    result.summary.unusedColumns = table.unusedColumns;
    for (RecordEdit& edit : edits) {
        // Counts fields by column and records by edit: a row that changes name and biography adds
        // one to each column, but only one to changedRecords.
        for (std::size_t k = 0; k < kTextColumns.size(); ++k)
            result.summary.changedFields[k] += edit.changed[k] ? 1 : 0;
        *edit.record = std::move(edit.edited);
    }
    result.summary.changedRecords = static_cast<int>(edits.size());
    return result;
}

namespace {

// 「武将名 1 件、列伝 2 件」
std::u16string ChangedFields(const TableImportSummary& summary, TableFormat format) {
    std::u16string fields;
    for (std::size_t k = 0; k < kTextColumns.size(); ++k) {
        // Columns without changes are left out, so counts of 1, 0, 0 and 2 name two columns.
        if (summary.changedFields[k] <= 0) continue;
        if (!fields.empty()) fields += u"、";
        fields += std::u16string(ColumnName(format, kTextColumns[k])) + u" " +
                  DecimalText(summary.changedFields[k]) + u" 件";
    }
    return fields;
}

std::u16string UnusedColumns(const TableImportSummary& summary) {
    std::u16string said;
    for (const std::u16string& unused : summary.unusedColumns)
        said += u"列「" + unused + u"」は使いませんでした。";
    return said;
}

}  // namespace

std::u16string DescribeTableImport(const TableImportSummary& summary, TableFormat format,
                                   std::u16string_view savedTo) {
    // With no changed records there would be nothing between the brackets, so that case has a
    // sentence of its own, here and in the two functions below.
    const std::u16string line = summary.changedRecords == 0
                                    ? u"変更する記録はありません。" + std::u16string(savedTo) +
                                          u" には何も書き出していません。"
                                    : DecimalText(summary.changedRecords) + u" 件の記録を変更し、" +
                                          std::u16string(savedTo) + u" に保存しました（" +
                                          ChangedFields(summary, format) + u"）。";
    return line + UnusedColumns(summary);
}

std::u16string DescribeDryRun(const TableImportSummary& summary, TableFormat format) {
    const std::u16string line =
        summary.changedRecords == 0
            ? u"変更する記録はありません。何も書き出していません。"
            : DecimalText(summary.changedRecords) + u" 件の記録を変更します（" +
                  ChangedFields(summary, format) + u"）。何も書き出していません。";
    return line + UnusedColumns(summary);
}

std::u16string DescribeTableApplied(const TableImportSummary& summary, TableFormat format) {
    const std::u16string line = summary.changedRecords == 0
                                    ? u"変更した記録はありません。"
                                    : DecimalText(summary.changedRecords) +
                                          u" 件の記録を変更しました（" +
                                          ChangedFields(summary, format) + u"）。";
    return line + UnusedColumns(summary);
}

std::vector<std::u16string> RefusalMessages(const std::vector<InputRefused>& refusals) {
    constexpr std::size_t kMostRefusalsShown = 50;
    const std::size_t shown = std::min(refusals.size(), kMostRefusalsShown);
    std::vector<std::u16string> messages;
    for (std::size_t k = 0; k < shown; ++k) messages.push_back(refusals[k].message());
    // 53 refusals give 50 messages and a line for the other 3; exactly 50 give no extra line.
    if (refusals.size() > shown)
        messages.push_back(u"ほかに " + DecimalText(refusals.size() - shown) + u" 件あります。");
    return messages;
}
