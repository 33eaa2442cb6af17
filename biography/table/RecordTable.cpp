#include "biography/table/RecordTable.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "biography/ShownCarriageReturn.h"
#include "biography/table/Csv.h"
#include "biography/table/TableColumn.h"
#include "common/Decimal.h"
#include "common/Utf8.h"

namespace {

// The records to write: all of them, or those with the numbers given.
class RecordSelection {
public:
    // Copies neither argument, so both must outlive the selection. A null numbers selects all
    // records, while an empty list selects none.
    RecordSelection(const std::vector<RetBlock>& blocks, const std::vector<int>* numbers)
        : blocks_(blocks), numbers_(numbers) {}

    template <class Visit>
    void forEach(Visit visit) const {
        if (numbers_) {
            for (const int number : *numbers_) visit(number, RecordOfLine(blocks_, number));
            return;
        }
        int number = 0;
        for (const RetBlock& block : blocks_) {
            for (const RetRecord& record : block.Records) visit(number++, record);
        }
    }

private:
    const std::vector<RetBlock>& blocks_;
    const std::vector<int>* numbers_;
};

// A stored text as its cell shows it: the text itself, or, when it holds a CR, its copy with ␍
// in room, which is reused from row to row.
std::u16string_view ShownCell(std::u16string_view stored, std::u16string& room) {
    if (stored.find(u'\r') == stored.npos) return stored;
    room.assign(stored);
    std::replace(room.begin(), room.end(), u'\r', kShownCarriageReturn);
    return room;
}

// Each row is converted to UTF-8 as soon as it is written, into a table of about the size of
// the stored texts, so that the table's text is never held whole.
std::string ExportCsv(const RecordSelection& records, char16_t separator) {
    std::string table;
    std::size_t storedSize = 0;
    records.forEach([&](int, const RetRecord& record) {
        storedSize += record.Name.stored().size() + record.Furigana.stored().size() +
                      record.BirthYear.stored().size() + record.Text.stored().size() + 16;
    });
    table.reserve(storedSize + storedSize / 2);
    std::u16string row(1, u'\uFEFF');
    std::vector<std::u16string_view> cells;
    for (int k = 0; k <= static_cast<int>(kTextColumns.size()); ++k)
        cells.push_back(ColumnName(TableFormat::Csv, static_cast<TableColumn>(k)));
    AppendCsvRow(cells, row, separator);
    AppendUtf8(row, table);
    std::u16string number;
    std::array<std::u16string, kTextColumns.size()> rooms;
    records.forEach([&](int n, const RetRecord& record) {
        number = TableNumber(n);
        cells[0] = number;
        for (std::size_t k = 0; k < kTextColumns.size(); ++k)
            cells[k + 1] = ShownCell(ColumnText(record, kTextColumns[k]), rooms[k]);
        row.clear();
        AppendCsvRow(cells, row, separator);
        AppendUtf8(row, table);
    });
    return table;
}

// The keys in column order, which QJsonObject would sort.
std::string ExportJson(const RecordSelection& records) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    records.forEach([&](int number, const RetRecord& record) {
        nlohmann::ordered_json row;
        // Stays a JSON number, so record 3 is written as 3, not 0003 as in CSV.
        row[ToUtf8(ColumnName(TableFormat::Json, TableColumn::Number))] = number;
        for (TableColumn column : kTextColumns)
            row[ToUtf8(ColumnName(TableFormat::Json, column))] =
                ToUtf8(ShowCarriageReturns(ColumnText(record, column)));
        rows.push_back(std::move(row));
    });
    // replace puts U+FFFD for invalid UTF-8, where dump() would otherwise throw; false leaves
    // Japanese text unescaped.
    return rows.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

std::string Export(const RecordSelection& records, TableFormat format) {
    switch (format) {
        case TableFormat::Csv:
            return ExportCsv(records, u',');
        case TableFormat::Tsv:
            return ExportCsv(records, u'\t');
        case TableFormat::Json:
            break;
    }
    return ExportJson(records);
}

}  // namespace

std::string ExportRecordTable(const std::vector<RetBlock>& blocks, TableFormat format) {
    return Export(RecordSelection(blocks, nullptr), format);
}

std::string ExportRecordRows(const std::vector<RetBlock>& blocks, const std::vector<int>& numbers,
                             TableFormat format) {
    // numbers is passed by address and read only during this call.
    return Export(RecordSelection(blocks, &numbers), format);
}

std::u16string DescribeTableExport(std::size_t records, std::u16string_view writtenTo) {
    return DecimalText(records) + u" 件の記録を " + std::u16string(writtenTo) +
           u" に書き出しました。";
}
