#include "biography/RecordTableImport.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <utility>

#include "biography/ControlCharacters.h"
#include "biography/Cp932.h"
#include "biography/RecordTableReading.h"
#include "codec/FanOut.h"
#include "common/BlankText.h"

namespace {

// Refuses a new text for a field before it is put into a record.
void CheckNewText(const QString& text, TableFormat format, const TableRow& row,
                  TableColumn column) {
    if (column == TableColumn::Name && IsBlank(text))
        RefuseTable(TablePlace(format, row, column), QStringLiteral("武将名が空です。"));
    if (column == TableColumn::Name)
        if (const std::optional<QString> refusal = ControlCharacterRefusal(text))
            RefuseTable(TablePlace(format, row, column), *refusal);
    if (const std::optional<QString> character = FirstUnstorableCharacter(text))
        RefuseTable(TablePlace(format, row, column),
                    QStringLiteral("「%1」は保存できない文字です。").arg(*character));
}

// The first column whose text the record's bytes would not give back as the row has it, if
// any: a text that holds its field's terminator, or private-use bytes that join the character
// after them.
std::optional<TableColumn> ColumnThatReadsBackOtherwise(const RetRecord& record,
                                                        const TableRow& row) {
    std::int32_t textStart = 0;
    const RetRecord back = Fnc_ReadRetData(Fnc_PutRetData(record, textStart), 0);
    for (std::size_t k = 0; k < kTextColumns.size(); ++k) {
        if (ColumnText(back, kTextColumns[k]) != row.texts[k]) return kTextColumns[k];
    }
    return std::nullopt;
}

// What a row does to its record: the record as the row edits it, and which of its fields change;
// or why the row is refused.
struct RowOutcome {
    std::optional<RetRecord> edit;
    std::array<bool, kTextColumns.size()> changed{};
    std::optional<TableRefused> refusal;
};

RowOutcome CompareRow(const RetRecord& record, const TableRow& row, TableFormat format) {
    RowOutcome outcome;
    try {
        for (std::size_t k = 0; k < kTextColumns.size(); ++k) {
            const TableColumn column = kTextColumns[k];
            if (ColumnHasText(record, column, row.texts[k])) continue;
            CheckNewText(row.texts[k], format, row, column);
            if (!outcome.edit) outcome.edit = record;
            outcome.changed[k] = SetColumnText(*outcome.edit, column, row.texts[k]);
        }
    } catch (const TableRefused& refusal) {
        outcome.refusal = refusal;
        outcome.edit.reset();
        return outcome;
    }
    if (outcome.edit && *outcome.edit == record) outcome.edit.reset();
    return outcome;
}

RetRecord& RecordNumbered(std::vector<RetBlock>& blocks, int number) {
    return blocks[static_cast<std::size_t>(number / kSlotsPerBlock)]
        .Records[static_cast<std::size_t>(number % kSlotsPerBlock)];
}

}  // namespace

TableImportSummary ImportRecordTable(const QByteArray& file, TableFormat format,
                                     std::vector<RetBlock>& blocks) {
    const int recordCount = static_cast<int>(blocks.size()) * kSlotsPerBlock;
    const TableRows table = ReadTableRows(file, format, recordCount);

    // The rows are compared on several threads, all rows of a block on the same one: a record
    // converts its texts when they are first asked for, so only one thread may touch it.
    std::vector<std::vector<std::size_t>> rowsOfBlock(blocks.size());
    for (std::size_t i = 0; i < table.rows.size(); ++i)
        rowsOfBlock[static_cast<std::size_t>(table.rows[i].number / kSlotsPerBlock)].push_back(i);
    // Only the rows that change or refuse their record are kept: most rows of a table match.
    using NoticedRow = std::pair<std::size_t, RowOutcome>;
    std::vector<std::vector<NoticedRow>> noticedIn(blocks.size());
    ls11::ForEachIndex(blocks.size(), ls11::HardwareThreads(), [&](std::size_t b) {
        for (const std::size_t i : rowsOfBlock[b]) {
            const TableRow& row = table.rows[i];
            RowOutcome outcome = CompareRow(RecordNumbered(blocks, row.number), row, format);
            if (outcome.edit || outcome.refusal) noticedIn[b].emplace_back(i, std::move(outcome));
        }
    });
    std::vector<NoticedRow> noticed;
    for (std::vector<NoticedRow>& ofBlock : noticedIn)
        std::ranges::move(ofBlock, std::back_inserter(noticed));
    std::ranges::sort(noticed, {}, &NoticedRow::first);

    // Refused in file order: the first row that is refused, or else what ended the reading.
    // The edited records are put in only when every row has passed.
    TableImportSummary summary;
    std::vector<std::pair<RetRecord*, RetRecord>> edited;
    for (auto& [i, outcome] : noticed) {
        const TableRow& row = table.rows[i];
        if (outcome.refusal) throw *outcome.refusal;
        if (const std::optional<TableColumn> column =
                ColumnThatReadsBackOtherwise(*outcome.edit, row))
            RefuseTable(TablePlace(format, row, *column),
                        QStringLiteral("保存すると別の文字として読み戻される並びがあります"
                                       "（区切りの制御文字など）。"));
        for (std::size_t k = 0; k < kTextColumns.size(); ++k)
            summary.changedFields[k] += outcome.changed[k] ? 1 : 0;
        edited.emplace_back(&RecordNumbered(blocks, row.number), std::move(*outcome.edit));
    }
    if (table.refusal) throw *table.refusal;
    for (auto& [record, edit] : edited) *record = std::move(edit);
    summary.changedRecords = static_cast<int>(edited.size());
    return summary;
}

QString DescribeTableImport(const TableImportSummary& summary, TableFormat format,
                            const QString& savedTo) {
    if (summary.changedRecords == 0)
        return QStringLiteral("変更した記録はありません。%1 に保存しました。").arg(savedTo);
    QStringList fields;
    for (std::size_t k = 0; k < kTextColumns.size(); ++k) {
        if (summary.changedFields[k] > 0)
            fields << QStringLiteral("%1 %2 件")
                          .arg(ColumnName(format, kTextColumns[k]))
                          .arg(summary.changedFields[k]);
    }
    return QStringLiteral("%1 件の記録を変更し、%2 に保存しました（%3）。")
        .arg(summary.changedRecords)
        .arg(savedTo, fields.join(QStringLiteral("、")));
}
