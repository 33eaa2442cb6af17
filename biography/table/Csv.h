#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// Comma-separated values as RFC 4180 has them, read as spreadsheet programs write them: rows end
// with CR LF or LF, the last one may end without a line end, and a quoted field may hold commas,
// doubled quotes and line breaks. Tab-separated values are the same with a tab for the comma.

// One row of a file: the line of the file on which it starts, and its place among the rows as a
// spreadsheet numbers them, both from 1.
struct CsvRow {
    int line = 0;
    int row = 0;
    QStringList fields;
};

// Reads a text row by row. The fields keep what they hold, line breaks inside quotes included;
// an empty text has no rows. A malformed row raises InputRefused at its row and its field
// (「3 行目、列「武将名」」 once the columns are named, else 「3 行目、2 列目」). Fields without
// doubled quotes refer to the text rather than copy it (QString::fromRawData), so a row, and any
// copy of its fields, is valid only as long as the text is.
class CsvReader {
public:
    explicit CsvReader(QStringView text, QChar separator = u',')
        : text_(text), separator_(separator) {}

    // The next row, or nullopt after the last.
    std::optional<CsvRow> next();
    // Whether every row has been read.
    bool atEnd() const { return at_ == text_.size(); }
    // The names by which a malformed field is named from now on, one per field: the header row.
    void nameFields(QStringList names) { names_ = std::move(names); }

private:
    QString unquoted(int row, int field);
    QString quoted(int row, int field);
    [[noreturn]] void refuse(int row, int field, const QString& reason) const;

    QStringView text_;
    QChar separator_;
    qsizetype at_ = 0;
    int line_ = 1;
    int row_ = 1;
    qsizetype fieldsPerRow_ = 0;  // as many as the row before, as a guess
    QStringList names_;
};

// Appends a row and its CR LF; a field is quoted when it holds the separator, a quote, CR or LF.
void AppendCsvRow(const QStringList& fields, QString& out, QChar separator = u',');
