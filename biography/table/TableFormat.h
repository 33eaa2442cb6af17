#pragma once

#include <optional>
#include <string>
#include <string_view>

// The formats of a record table: comma- or tab-separated values (UTF-8 with a byte-order mark, a
// header row, CR LF after every row) or a JSON array of objects, their keys in column order.
enum class TableFormat { Csv, Tsv, Json };

// The format a file's name asks for: .csv, .tsv or .json, in any letter case. A CSV or TSV file is
// read with the separator its header row has, whatever its name.
std::optional<TableFormat> TableFormatOfPath(std::u16string_view name);
// The format of a table read from a file of that name: as TableFormatOfPath, and a .txt file (what
// spreadsheets save as "Unicode text") is tab- or comma-separated text like a .tsv, told apart by
// its header.
std::optional<TableFormat> ReadTableFormatOfPath(std::u16string_view name);

// Whether a table file is written or read, which decides the names it may have.
enum class TableUse { Written, Read };
// The refusal of a table file whose name asks for none of the formats:
// 「NAME」の形式がわかりません。 and the endings it may have.
std::u16string UnknownTableFormatMessage(std::u16string_view name, TableUse use);
