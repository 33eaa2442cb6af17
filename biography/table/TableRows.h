#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "biography/table/RecordTable.h"

// One row of a table file, its texts already in their stored form (StoredFromCell), or why it is
// refused.
struct TableRow {
    int line = 0;    // CSV: the line on which the row starts (the header is line 1); JSON: the
                     // object's place in the array, from 1
    int number = 0;  // the record's line number
    std::array<QString, kTextColumns.size()> texts;  // in the order of kTextColumns
    std::optional<InputRefused> refusal;             // when set, the row is nothing else
};

// The rows of a table file, in file order, each naming one of the recordCount records and no two
// the same. A row that is refused on its own is one with its refusal; a refusal of the file as a
// whole (ReadTableRows' catch) is the last row.
struct TableRows {
    QString text;  // the file's text, to which the rows' texts may refer
    std::vector<TableRow> rows;
};
TableRows ReadTableRows(const QByteArray& file, TableFormat format, int recordCount);

// Where a row's column is, for a message: 「12 行目、列「列伝」」 or 「番号
// 11、キー「biography」」.
QString TablePlace(TableFormat format, const TableRow& row, TableColumn column);
