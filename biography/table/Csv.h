#pragma once

#include <cstddef>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Comma-separated values as RFC 4180 has them, read as spreadsheet programs write them: rows end
// with CR LF or LF, the last one may end without a line end, and a quoted field may hold commas,
// doubled quotes and line breaks. Tab-separated values are the same with a tab for the comma.

// One row of a file: the line of the file on which it starts, and its place among the rows as a
// spreadsheet numbers them, both from 1.
struct CsvRow {
    int line = 0;
    int row = 0;
    std::vector<std::u16string_view> fields;
};

// Reads a text row by row. The fields keep what they hold, line breaks inside quotes included;
// an empty text has no rows. A malformed row raises InputRefused at its row and its field
// (「3 行目、列「武将名」」 once the columns are named, else 「3 行目、2 列目」). A field refers
// to the text, or, when its quotes were doubled, to its unquoted text in unquotedTexts, which
// the reader keeps itself unless it is given one: a row is valid as long as both are.
class CsvReader {
public:
    CsvReader(std::u16string_view text, char16_t separator,
              std::list<std::u16string>& unquotedTexts)
        : text_(text), separator_(separator), unquotedTexts_(unquotedTexts) {}
    explicit CsvReader(std::u16string_view text, char16_t separator = u',')
        : CsvReader(text, separator, ownTexts_) {}
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // The next row, or nullopt after the last.
    std::optional<CsvRow> next();
    // The names by which a malformed field is named from now on, one per field: the header row.
    void nameFields(std::vector<std::u16string_view> names) { names_ = std::move(names); }

private:
    std::u16string_view unquoted(int row, int field);
    std::u16string_view quoted(int row, int field);
    [[noreturn]] void refuse(int row, int field, std::u16string_view reason) const;

    std::u16string_view text_;
    char16_t separator_;
    std::size_t at_ = 0;
    int line_ = 1;
    int row_ = 1;
    std::size_t fieldsPerRow_ = 0;  // as many as the row before, as a guess
    std::vector<std::u16string_view> names_;
    std::list<std::u16string> ownTexts_;
    std::list<std::u16string>& unquotedTexts_;
};

// Appends a row and its CR LF; a field is quoted when it holds the separator, a quote, CR or LF.
void AppendCsvRow(const std::vector<std::u16string_view>& fields, std::u16string& out,
                  char16_t separator = u',');
