#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "biography/table/RecordTable.h"

// One row of a table file, its texts already in their stored form (StoredFromCell), or why it is
// refused.
struct TableRow {
    int line = 0;    // CSV: the row as a spreadsheet numbers it (the header is row 1); JSON: the
                     // object's place in the array, from 1
    int number = 0;  // the record's number, its line in the name list
    QString numberCell;  // the row's number and name as the file gives them, for messages
    QString nameCell;
    std::array<QString, kTextColumns.size()> texts;  // in the order of kTextColumns
    std::optional<InputRefused> refusal;             // when set, the row is nothing else
};

// The rows of a table file, in file order, each naming one of the recordCount records and no two
// the same. A row that is refused on its own is one with its refusal; a refusal of the file as a
// whole (ReadTableRows' catch) is the last row. Rows whose cells are all empty are no rows.
struct TableRows {
    QString text;  // the file's text, to which the rows' texts may refer
    std::vector<TableRow> rows;
    QStringList unusedColumns;  // the headers that name none of the columns, in file order
};
TableRows ReadTableRows(const QByteArray& file, TableFormat format, int recordCount);

// Where a row is, for a message: 「42 行目 (番号 0040 山田太郎)」 or 「3 番目の要素 (番号 0040)」;
// with a column, 「…、列「列伝」」 or 「…、キー「biography」」.
QString RowPlace(TableFormat format, const TableRow& row);
QString TablePlace(TableFormat format, const TableRow& row, TableColumn column);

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

// The reason for a number, as written, that is not one of count records.
QString NotInArchive(const QString& number, int count);

// The separator of a table's text: a tab when its header row holds one, else a comma.
QChar TableSeparator(QStringView text);

// The rows of a JSON table: an array of objects, one per row.
void ReadJsonRows(const QByteArray& file, NumberRegister& numbers, std::vector<TableRow>& out);
