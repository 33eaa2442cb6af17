#pragma once

#include <QByteArray>
#include <QString>
#include <exception>
#include <optional>
#include <vector>

#include "biography/RecordTable.h"

// Why a table file cannot be applied: where (the row and column, or the record's number and key)
// and what, as one Japanese message.
class TableRefused : public std::exception {
public:
    explicit TableRefused(QString message) : message_(std::move(message)) {}
    const QString& message() const { return message_; }
    const char* what() const noexcept override { return "table file refused"; }

private:
    QString message_;
};

// One row of a table file, its texts already in their stored form (StoredFromCell).
struct TableRow {
    int line = 0;    // CSV: the line on which the row starts (the header is line 1); JSON: the
                     // object's place in the array, from 1
    int number = 0;  // the record's line number
    std::array<QString, kTextColumns.size()> texts;  // in the order of kTextColumns
};

// The text of a table file: UTF-8, with or without a byte-order mark; a file that is not valid
// UTF-8 is code page 932.
QString DecodeTableText(const QByteArray& bytes);

// The rows of a table file, in file order, each naming one of the recordCount records and no two
// the same, up to the first that the file refuses.
struct TableRows {
    std::vector<QString> texts;  // the file's text, in pieces, to which the rows' texts may refer
    std::vector<TableRow> rows;
    // Why the rest of the file, after the last of rows, is refused; nullopt when it was read
    // whole. Refused: a malformed file; a header or key that is missing, unknown or there twice;
    // a number that is not one of the records or that an earlier row has already given.
    std::optional<TableRefused> refusal;
};
TableRows ReadTableRows(const QByteArray& file, TableFormat format, int recordCount);

// Where a row's column is, for a message: 「12 行目、列「列伝」」 or 「番号
// 11、キー「biography」」.
QString TablePlace(TableFormat format, const TableRow& row, TableColumn column);

// A refusal at a place: 「PLACE: REASON」.
[[noreturn]] void RefuseTable(const QString& place, const QString& reason);
