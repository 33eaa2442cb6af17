#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "biography/RetBlock.h"
#include "common/Failure.h"

// The archive as one table of a row per record, in record order, for spreadsheets and scripts:
// comma- or tab-separated values (UTF-8 with a byte-order mark, a header row, CR LF after every
// row) or a JSON array of objects, their keys in column order.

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

// A cell's text as stored, the way back from ShowCarriageReturns: line breaks stay LF, the symbol
// ␍ is a CR, and a CR LF in a cell is a line break, stored as LF.
std::u16string StoredFromCell(std::u16string_view cell);
// Whether a cell is the same as its stored text: it holds neither CR nor ␍.
bool CellIsStored(std::u16string_view cell);

// The line number as the name list shows it: four digits at least, zero-padded.
std::u16string TableNumber(int number);

// The text of a CSV or TSV file: UTF-16 after its byte-order mark ("Unicode text"); UTF-8 after
// its byte-order mark or when its header row is valid UTF-8; else code page 932. UTF-8 or UTF-16
// that does not decode is refused (InputRefused), UTF-8 at the row and column of its first
// invalid byte and with that byte's offset.
std::u16string DecodeTableText(std::string_view bytes);

// A cell quoted in a message: at most 40 characters, with … where cut, and each control
// character as its \x1B-style escape.
std::u16string CellExcerpt(std::u16string_view cell);

// The whole table of the blocks' records, as the bytes of its file.
std::string ExportRecordTable(const std::vector<RetBlock>& blocks, TableFormat format);
// The table of the records with the given numbers only, in record order.
std::string ExportRecordRows(const std::vector<RetBlock>& blocks, const std::vector<int>& numbers,
                             TableFormat format);

// What an import changed: how many records, and how many fields of each text column (in the
// order of kTextColumns).
struct TableImportSummary {
    int changedRecords = 0;
    std::array<int, kTextColumns.size()> changedFields{};
    // The headers of the file that name no column, which it ignored.
    std::vector<std::u16string> unusedColumns;
};

// One field that a table changes: its record's number and name (the name it has afterwards), the
// column, and the texts before and after.
struct TableChange {
    int number = 0;
    std::u16string name;
    TableColumn column = TableColumn::Name;
    std::u16string before;
    std::u16string after;
};

// What applying a table file did: what it changed, field by field in file order, or, when it
// refused the file, every refusal in file order and no record changed.
struct TableImport {
    TableImportSummary summary;
    std::vector<TableChange> changes;
    std::vector<InputRefused> refusals;
};

// Applies a table file to the blocks' records. A field changes only where the file's text differs
// from the record's, through the same edit as the window's; records without a row stay as they
// are; rows whose cells are all empty, and columns whose header names none of the five, are
// ignored. All or nothing: a file with any refusal leaves every record as it was. Refused: a
// malformed file; a column that is missing or there twice; a JSON key that is unknown, missing
// or given twice in one object; a number that is not one of the
// records or that an earlier row has already given; a name that is empty or only spaces (the
// window never stores one either); a character that code page 932 cannot store; and a text that
// would not read back as itself once stored (one that holds its field's terminator). A row's
// refusal does not stop the reading; one of the file as a whole (a malformed file) ends it.
TableImport ImportRecordTable(std::string_view file, TableFormat format,
                              std::vector<RetBlock>& blocks);

// The one line that tells what an import changed and where the archive was saved.
std::u16string DescribeTableImport(const TableImportSummary& summary, TableFormat format,
                                   std::u16string_view savedTo);

// What an import would change, or what differs between two archives: 「0003 森鴎外 武将名: 旧 →
// 新」, each text as CellExcerpt quotes it.
std::u16string DescribeChange(const TableChange& change, TableFormat format);

// The fields that differ between the records of two archives that have the same number, in
// record order, with the new archive's name.
std::vector<TableChange> CompareRecords(const std::vector<RetBlock>& before,
                                        const std::vector<RetBlock>& after);

// The line that tells what an import would change, when nothing was saved.
std::u16string DescribeDryRun(const TableImportSummary& summary, TableFormat format);

// The refusals of a table file as the user is told them, one message each in file order: the
// first 50, then how many more there are.
std::vector<std::u16string> RefusalMessages(const std::vector<InputRefused>& refusals);

// The line that tells how many records an export wrote to the file of that name.
std::u16string DescribeTableExport(std::size_t records, std::u16string_view writtenTo);

// The line that tells what an import changed in an archive that is not saved yet (the editor's).
std::u16string DescribeTableApplied(const TableImportSummary& summary, TableFormat format);

// A field of a record that holds a text, as the name list's search finds it.
struct FoundText {
    int number = 0;
    std::u16string name;
    TableColumn column = TableColumn::Name;
    std::u16string excerpt;  // about 40 characters around the first place found, … where cut
};
// Every text field of the blocks' records that holds text, as the name list's search compares
// them (letter case and width folded), in record and column order.
std::vector<FoundText> FindInRecords(const std::vector<RetBlock>& blocks, std::u16string_view text);
