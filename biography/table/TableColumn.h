#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "biography/RetBlock.h"
#include "biography/RetRecord.h"
#include "biography/table/TableFormat.h"

// The columns of a record table: a row per record, in record order.
enum class TableColumn { Number, Name, Furigana, BirthYear, Biography };

// The columns that hold a record's texts, in the order of the table.
inline constexpr std::array<TableColumn, 4> kTextColumns{
    TableColumn::Name, TableColumn::Furigana, TableColumn::BirthYear, TableColumn::Biography};

// The column's header in a CSV or TSV file (番号, 武将名 …) or its key in a JSON object (number,
// name …).
std::u16string_view ColumnName(TableFormat format, TableColumn column);

// The column of a header or key, or nullopt for an unknown name.
std::optional<TableColumn> ColumnNamed(TableFormat format, std::u16string_view name);

// A record's text in a text column: the name as the window shows it, special surnames included.
std::u16string_view ColumnText(const RetRecord& record, TableColumn column);
// Gives a record's field in a text column the text as the window's edits do, keeping the stored
// bytes of untouched characters; true when its bytes changed.
bool SetColumnText(RetRecord& record, TableColumn column, std::u16string_view text);
// Whether two records store a text column's field in the same bytes.
bool SameColumnBytes(const RetRecord& a, const RetRecord& b, TableColumn column);

// The line number as the name list shows it: four digits at least, zero-padded.
std::u16string TableNumber(int number);
