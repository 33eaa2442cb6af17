#include "biography/RecordTableImport.h"

#include <QStringList>
#include <optional>
#include <utility>

#include "biography/Cp932.h"
#include "biography/RecordTableReading.h"
#include "common/BlankText.h"

namespace {

// Refuses a new text for a field before it is put into a record.
void CheckNewText(const QString& text, TableFormat format, const TableRow& row,
                  TableColumn column) {
    if (column == TableColumn::Name && IsBlank(text))
        RefuseTable(TablePlace(format, row, column), QStringLiteral("武将名が空です。"));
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

}  // namespace

TableImportSummary ImportRecordTable(const QByteArray& file, TableFormat format,
                                     std::vector<RetBlock>& blocks) {
    const int recordCount = static_cast<int>(blocks.size()) * kSlotsPerBlock;
    TableImportSummary summary;
    // The edited records are built aside and put in only when every row has passed.
    std::vector<std::pair<RetRecord*, RetRecord>> edited;
    ForEachTableRow(file, format, recordCount, [&](const TableRow& row) {
        RetRecord& record = blocks[static_cast<std::size_t>(row.number / kSlotsPerBlock)]
                                .Records[static_cast<std::size_t>(row.number % kSlotsPerBlock)];
        std::optional<RetRecord> edit;
        for (std::size_t k = 0; k < kTextColumns.size(); ++k) {
            const TableColumn column = kTextColumns[k];
            if (ColumnHasText(record, column, row.texts[k])) continue;
            CheckNewText(row.texts[k], format, row, column);
            if (!edit) edit = record;
            if (SetColumnText(*edit, column, row.texts[k])) ++summary.changedFields[k];
        }
        if (!edit || *edit == record) return;
        if (const std::optional<TableColumn> column = ColumnThatReadsBackOtherwise(*edit, row))
            RefuseTable(TablePlace(format, row, *column),
                        QStringLiteral("保存すると別の文字として読み戻される並びがあります"
                                       "（区切りの制御文字など）。"));
        edited.emplace_back(&record, std::move(*edit));
    });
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
