/*
 * Turns a table file into rows tied to record numbers, with a refusal standing in for a row that
 * can't be used. For CSV, the header row becomes a map from column to cell position, and each
 * later row is read through that map; JSON goes to ReadJsonRows with the same kind of register and
 * text store. One register serves the whole file, which is how a number given twice is noticed.
 * The rows hold views into the table's texts, so that list has to live as long as they do.
 */
#include "biography/table/TableRows.h"

#include <algorithm>

#include "biography/table/CellNumber.h"
#include "biography/table/Csv.h"
#include "biography/table/JsonRows.h"
#include "biography/table/TableCell.h"
#include "biography/table/TableText.h"
#include "common/BlankText.h"
#include "common/Decimal.h"
#include "common/Failure.h"

namespace {

// The number column, then the text columns in the order of kTextColumns. TableColumn values index
// cellOf, so they have to run from 0 in that order.
constexpr int kColumnCount = 1 + static_cast<int>(kTextColumns.size());

// Which cell of a data row holds each column, and how many cells the header row has.
struct CsvLayout {
    std::array<std::size_t, kColumnCount> cellOf;
    std::size_t cellCount = 0;
};

constexpr std::size_t kNoCell = static_cast<std::size_t>(-1);

std::u16string HeaderPlace(std::u16string_view name) {
    return u"1 行目、列「" + CellExcerpt(name) + u"」";
}

// Which cell of a row holds each column, from the header row; the headers of no column are
// added to unused.
CsvLayout ReadHeader(const CsvRow& header, std::vector<std::u16string>& unused) {
    CsvLayout layout;
    layout.cellOf.fill(kNoCell);
    layout.cellCount = header.fields.size();
    for (std::size_t cell = 0; cell < header.fields.size(); ++cell) {
        const std::u16string_view name = header.fields[cell];
        const std::optional<TableColumn> column = ColumnNamed(TableFormat::Csv, name);
        if (!column) {
            unused.push_back(CellExcerpt(name));
            continue;
        }
        // With the same header in cells 0 and 3, this slot already holds 0 when cell 3 is reached,
        // and the file is refused. Headers of no column skip this and may repeat.
        std::size_t& at = layout.cellOf[static_cast<std::size_t>(*column)];
        if (at != kNoCell) RefuseInput(HeaderPlace(name), u"同じ列が 2 つあります。");
        at = cell;
    }
    // Once this loop passes, each entry of cellOf is below cellCount, which ReadCsvRow relies on
    // to index a row's fields directly.
    for (int column = 0; column < kColumnCount; ++column) {
        if (layout.cellOf[static_cast<std::size_t>(column)] == kNoCell)
            RefuseInput(u"1 行目", u"列「" +
                                       std::u16string(ColumnName(
                                           TableFormat::Csv, static_cast<TableColumn>(column))) +
                                       u"」がありません。");
    }
    return layout;
}

std::u16string_view CellOf(const CsvRow& cells, std::size_t cell) {
    return cell < cells.fields.size() ? cells.fields[cell] : std::u16string_view();
}

// A number cell as a spreadsheet may have saved it: 0007 or 7.
int CsvNumber(const TableRow& row, std::u16string_view cell, const NumberRegister& numbers) {
    const std::u16string place = TablePlace(TableFormat::Csv, row, TableColumn::Number);
    if (!IsDigits(cell))
        RefuseInput(place, u"「" + CellExcerpt(cell) + u"」は番号ではありません。");
    return RecordNumberOf(cell, numbers, place);
}

TableRow ReadCsvRow(const CsvRow& cells, const CsvLayout& layout, NumberRegister& numbers,
                    std::list<std::u16string>& texts) {
    TableRow row;
    row.line = cells.row;
    row.numberCell = CellOf(cells, layout.cellOf[0]);
    row.nameCell = CellOf(cells, layout.cellOf[1]);
    // Comes after the number and name, so that the message can label the row, and before the
    // texts, whose indices are in range only when the row is as long as the header.
    if (cells.fields.size() != layout.cellCount)
        RefuseInput(RowPlace(TableFormat::Csv, row),
                    u"セルが " + DecimalText(cells.fields.size()) + u" 個あります（見出しの行は " +
                        DecimalText(layout.cellCount) + u" 個です）。");
    row.number = CsvNumber(row, row.numberCell, numbers);
    for (std::size_t k = 0; k < kTextColumns.size(); ++k) {
        const std::u16string_view cell = cells.fields[layout.cellOf[k + 1]];
        // A converted text gets its own list node. Adding to a std::list moves no other element,
        // so views taken earlier stay valid.
        row.texts[k] = CellIsStored(cell) ? cell : texts.emplace_back(StoredFromCell(cell));
    }
    // Claimed last, so a row refused above leaves its number free for a later one. If rows 2 and 5
    // give 0007 and 7, row 5 is refused, naming row 2.
    if (const int earlier = numbers.claim(row.number, row.line))
        RefuseInput(TablePlace(TableFormat::Csv, row, TableColumn::Number),
                    u"番号 " + CellExcerpt(row.numberCell) + u" は " + DecimalText(earlier) +
                        u" 行目にもあります。");
    return row;
}

bool IsEmptyRow(const CsvRow& cells) {
    return std::all_of(cells.fields.begin(), cells.fields.end(),
                       [](std::u16string_view field) { return field.empty(); });
}

// The number stays 0, which is also a record's number, so refusal has to be looked at first.
TableRow RefusedRow(const InputRefused& refusal) {
    TableRow row;
    row.refusal = refusal;
    return row;
}

void ReadCsvRows(std::u16string_view text, NumberRegister& numbers, TableRows& table) {
    CsvReader reader(text, TableSeparator(text), table.texts);
    const std::optional<CsvRow> header = reader.next();
    if (!header) RefuseInput(u"1 行目", u"見出しの行がありません。");
    const CsvLayout layout = ReadHeader(*header, table.unusedColumns);
    // A malformed cell is named by its header as a message quotes a cell.
    std::vector<std::u16string> names;
    for (const std::u16string_view name : header->fields) names.push_back(CellExcerpt(name));
    reader.nameFields({names.begin(), names.end()});
    while (std::optional<CsvRow> cells = reader.next()) {
        // Skipped before the count of cells is checked, so an empty line isn't refused for being
        // short.
        if (IsEmptyRow(*cells)) continue;
        // Only this row's refusal is caught, and reading goes on. One from the header or the
        // reader passes to ReadTableRows and ends the file.
        try {
            table.rows.push_back(ReadCsvRow(*cells, layout, numbers, table.texts));
        } catch (const InputRefused& refusal) {
            table.rows.push_back(RefusedRow(refusal));
        }
    }
}

}  // namespace

int RecordNumberOf(std::u16string_view digits, const NumberRegister& numbers,
                   std::u16string_view place) {
    const std::optional<int> number = ReadInteger(digits);
    // With 300 records, 299 passes and 300 is refused. Only the upper bound is checked, so callers
    // must pass digits without a sign.
    if (!number || *number >= numbers.count())
        RefuseInput(place, u"番号 " + CellExcerpt(digits) + u" はアーカイブにありません（" +
                               TableNumber(0) + u" から " + TableNumber(numbers.count() - 1) +
                               u" までです）。");
    return *number;
}

TableRows ReadTableRows(std::string_view file, TableFormat format, int recordCount) {
    TableRows table;
    NumberRegister numbers(recordCount);
    try {
        if (format == TableFormat::Json) {
            ReadJsonRows(file, numbers, table.rows, table.texts);
        } else {
            // The decoded text is stored before it is read, because the rows' views point into it.
            ReadCsvRows(table.texts.emplace_back(DecodeTableText(file)), numbers, table);
        }
    } catch (const InputRefused& refusal) {
        table.rows.push_back(RefusedRow(refusal));
    }
    return table;
}

namespace {

// 「番号 0040 山田太郎」: the number as the row gives it, zero-padded where it is one, and the
// name; made only for a message.
std::u16string RowLabel(const TableRow& row) {
    std::u16string label;
    if (!row.numberCell.empty()) {
        // The cell may be unchecked, as refused rows are labelled too: 7 is padded, while text
        // that is no integer is quoted.
        const std::optional<int> value = ReadInteger(row.numberCell);
        label =
            u"番号 " + (value && *value >= 0 ? TableNumber(*value) : CellExcerpt(row.numberCell));
    }
    if (!IsBlank(row.nameCell)) {
        if (!label.empty()) label += u' ';
        label += CellExcerpt(row.nameCell);
    }
    return label;
}

}  // namespace

std::u16string RowPlace(TableFormat format, const TableRow& row) {
    const std::u16string place =
        DecimalText(row.line) + (format == TableFormat::Json ? u" 番目の要素" : u" 行目");
    const std::u16string label = RowLabel(row);
    return label.empty() ? place : place + u" (" + label + u")";
}

std::u16string TablePlace(TableFormat format, const TableRow& row, TableColumn column) {
    return RowPlace(format, row) + (format == TableFormat::Json ? u"、キー「" : u"、列「") +
           std::u16string(ColumnName(format, column)) + u"」";
}
