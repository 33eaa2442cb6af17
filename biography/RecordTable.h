#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "biography/RetBlock.h"

// The archive as one table of a row per record, in record order, for spreadsheets and scripts:
// comma-separated values (UTF-8 with a byte-order mark, a header row, CR LF after every row) or
// a JSON array of objects.

enum class TableFormat { Csv, Json };

// The format a file's name asks for: .csv or .json, in any letter case.
std::optional<TableFormat> TableFormatOfPath(const QString& path);

enum class TableColumn { Number, Name, Furigana, BirthYear, Biography };

// The columns that hold a record's texts, in the order of the table.
inline constexpr std::array<TableColumn, 4> kTextColumns{
    TableColumn::Name, TableColumn::Furigana, TableColumn::BirthYear, TableColumn::Biography};

// The column's header in a CSV file (番号, 武将名 …) or its key in a JSON object (number, name …).
QString ColumnName(TableFormat format, TableColumn column);

// The column of a header or key, or nullopt for an unknown name.
std::optional<TableColumn> ColumnNamed(TableFormat format, const QString& name);

// A record's text in a text column: the name as the window shows it, special surnames included.
const QString& ColumnText(const RetRecord& record, TableColumn column);
// Whether a record's field in a text column has exactly text, as ColumnText == text, without
// converting the field where that can be helped.
bool ColumnHasText(const RetRecord& record, TableColumn column, const QString& text);
// Gives a record's field in a text column the text as the window's edits do, keeping the stored
// bytes of untouched characters; true when its bytes changed.
bool SetColumnText(RetRecord& record, TableColumn column, const QString& text);

// A stored text as a cell holds it, and back. Line breaks stay LF; a stored CR, which has no line
// of its own, is the symbol ␍ (U+240D), which code page 932 cannot store. A CR LF in a cell is a
// line break, stored as LF.
QString CellFromStored(const QString& stored);
QString StoredFromCell(const QString& cell);

// The line number as the name list shows it: four digits at least, zero-padded.
QString TableNumber(int number);

// The whole table of the blocks' records.
QByteArray ExportRecordTable(const std::vector<RetBlock>& blocks, TableFormat format);
