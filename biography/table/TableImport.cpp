#include <QStringList>
#include <array>
#include <optional>
#include <utility>

#include "biography/ControlCharacters.h"
#include "biography/Cp932.h"
#include "biography/table/RecordTable.h"
#include "biography/table/TableRows.h"
#include "common/BlankText.h"
#include "common/QtText.h"

namespace {

// Refuses a new text for a field before it is put into a record.
void CheckNewText(const QString& text, TableFormat format, const TableRow& row,
                  TableColumn column) {
    if (column == TableColumn::Name && IsBlank(ViewOf(text)))
        RefuseInput(TablePlace(format, row, column), QStringLiteral("武将名が空です。"));
    if (column == TableColumn::Name)
        if (const std::optional<std::u16string> refusal = ControlCharacterRefusal(ViewOf(text)))
            RefuseInput(TablePlace(format, row, column), ToQString(*refusal));
    if (const std::optional<std::u16string> character = FirstUnstorableCharacter(ViewOf(text)))
        RefuseInput(TablePlace(format, row, column),
                    QStringLiteral("「%1」は保存できない文字です。").arg(ToQString(*character)));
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

// A record as a row edits it, and which of its fields change.
struct RecordEdit {
    RetRecord* record;
    RetRecord edited;
    std::array<bool, kTextColumns.size()> changed{};
};

// What a row does to its record: nullopt when the record already has the row's texts.
std::optional<RecordEdit> EditOfRow(RetRecord& record, const TableRow& row, TableFormat format) {
    std::optional<RecordEdit> edit;
    for (std::size_t k = 0; k < kTextColumns.size(); ++k) {
        const TableColumn column = kTextColumns[k];
        if (ColumnText(record, column) == row.texts[k]) continue;
        CheckNewText(row.texts[k], format, row, column);
        if (!edit) edit.emplace(RecordEdit{&record, record, {}});
        edit->changed[k] = SetColumnText(edit->edited, column, row.texts[k]);
    }
    if (!edit || edit->edited == record) return std::nullopt;
    if (const std::optional<TableColumn> column = ColumnThatReadsBackOtherwise(edit->edited, row))
        RefuseInput(TablePlace(format, row, *column),
                    QStringLiteral("保存すると別の文字として読み戻される並びがあります"
                                   "（区切りの制御文字など）。"));
    return edit;
}

RetRecord& RecordNumbered(std::vector<RetBlock>& blocks, int number) {
    return blocks[static_cast<std::size_t>(number / kSlotsPerBlock)]
        .Records[static_cast<std::size_t>(number % kSlotsPerBlock)];
}

}  // namespace

TableImport ImportRecordTable(const QByteArray& file, TableFormat format,
                              std::vector<RetBlock>& blocks) {
    const int recordCount = static_cast<int>(blocks.size()) * kSlotsPerBlock;
    const TableRows table = ReadTableRows(file, format, recordCount);
    TableImport result;
    std::vector<RecordEdit> edits;
    for (const TableRow& row : table.rows) {
        if (row.refusal) {
            result.refusals.push_back(*row.refusal);
            continue;
        }
        try {
            if (std::optional<RecordEdit> edit =
                    EditOfRow(RecordNumbered(blocks, row.number), row, format)) {
                for (std::size_t k = 0; k < kTextColumns.size(); ++k) {
                    if (!edit->changed[k]) continue;
                    result.changes.push_back({row.number, ToQString(edit->edited.Name.text()),
                                              kTextColumns[k],
                                              ColumnText(*edit->record, kTextColumns[k]),
                                              ColumnText(edit->edited, kTextColumns[k])});
                }
                edits.push_back(*std::move(edit));
            }
        } catch (const InputRefused& refusal) {
            result.refusals.push_back(refusal);
        }
    }
    if (!result.refusals.empty()) return result;
    result.summary.unusedColumns = table.unusedColumns;
    for (RecordEdit& edit : edits) {
        for (std::size_t k = 0; k < kTextColumns.size(); ++k)
            result.summary.changedFields[k] += edit.changed[k] ? 1 : 0;
        *edit.record = std::move(edit.edited);
    }
    result.summary.changedRecords = static_cast<int>(edits.size());
    return result;
}

namespace {

// 「武将名 1 件、列伝 2 件」
QString ChangedFields(const TableImportSummary& summary, TableFormat format) {
    QStringList fields;
    for (std::size_t k = 0; k < kTextColumns.size(); ++k) {
        if (summary.changedFields[k] > 0)
            fields << QStringLiteral("%1 %2 件")
                          .arg(ColumnName(format, kTextColumns[k]))
                          .arg(summary.changedFields[k]);
    }
    return fields.join(QStringLiteral("、"));
}

QString UnusedColumns(const TableImportSummary& summary) {
    QString said;
    for (const QString& unused : summary.unusedColumns)
        said += QStringLiteral("列「%1」は使いませんでした。").arg(unused);
    return said;
}

}  // namespace

QString DescribeTableImport(const TableImportSummary& summary, TableFormat format,
                            const QString& savedTo) {
    const QString line =
        summary.changedRecords == 0
            ? QStringLiteral("変更した記録はありません。%1 に保存しました。").arg(savedTo)
            : QStringLiteral("%1 件の記録を変更し、%2 に保存しました（%3）。")
                  .arg(summary.changedRecords)
                  .arg(savedTo, ChangedFields(summary, format));
    return line + UnusedColumns(summary);
}

QString DescribeDryRun(const TableImportSummary& summary, TableFormat format) {
    const QString line =
        summary.changedRecords == 0
            ? QStringLiteral("変更する記録はありません。何も書き出していません。")
            : QStringLiteral("%1 件の記録を変更します（%2）。何も書き出していません。")
                  .arg(summary.changedRecords)
                  .arg(ChangedFields(summary, format));
    return line + UnusedColumns(summary);
}
