#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "biography/table/TableColumn.h"
#include "common/Failure.h"

// One row of a table file, its texts already in their stored form (StoredFromCell), or why it is
// refused. Its texts refer to those of its TableRows.
struct TableRow {
    int line = 0;    // CSV: the row as a spreadsheet numbers it (the header is row 1); JSON: the
                     // object's place in the array, from 1
    int number = 0;  // the record's number, its line in the name list
    std::u16string_view numberCell;  // the row's number and name as the file gives them, for
    std::u16string_view nameCell;    // messages
    std::array<std::u16string_view, kTextColumns.size()> texts;  // in the order of kTextColumns
    std::optional<InputRefused> refusal;  // when set, the row is nothing else
};

// The rows of a table file, in file order, each naming one of the recordCount records and no two
// the same. A row that is refused on its own is one with its refusal; a refusal of the file as a
// whole (ReadTableRows' catch) is the last row. Rows whose cells are all empty are no rows.
struct TableRows {
    std::list<std::u16string> texts;  // the file's text and the texts made of it
    std::vector<TableRow> rows;
    // The headers that name none of the columns, in file order.
    std::vector<std::u16string> unusedColumns;
};
TableRows ReadTableRows(std::string_view file, TableFormat format, int recordCount);

// Where a row is, for a message: 「42 行目 (番号 0040 山田太郎)」 or 「3 番目の要素 (番号 0040)」;
// with a column, 「…、列「列伝」」 or 「…、キー「biography」」.
std::u16string RowPlace(TableFormat format, const TableRow& row);
std::u16string TablePlace(TableFormat format, const TableRow& row, TableColumn column);

// Numbers already given, and by which row.
class NumberRegister {
public:
    explicit NumberRegister(int recordCount) : rowOf_(static_cast<std::size_t>(recordCount), 0) {}

    int count() const { return static_cast<int>(rowOf_.size()); }
    // The row that gave number before, or 0; records row as its row.
    int claim(int number, int row) {
        int& first = rowOf_[static_cast<std::size_t>(number)];
        const int earlier = first;
        if (!earlier) first = row;
        return earlier;
    }

private:
    std::vector<int> rowOf_;
};

// The number of a record that a cell or JSON value writes as digits (leading zeros allowed), or
// the refusal at place: a number that is not one of the register's records.
int RecordNumberOf(std::u16string_view digits, const NumberRegister& numbers,
                   std::u16string_view place);
