#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <exception>
#include <optional>

// Comma-separated values as RFC 4180 has them, read as spreadsheet programs write them: rows end
// with CR LF or LF, the last one may end without a line end, and a quoted field may hold commas,
// doubled quotes and line breaks.

// One row of a file and the line of the file on which it starts, from 1.
struct CsvRow {
    int line = 0;
    QStringList fields;
};

// Why a file is not comma-separated values: the row's first line and the field, from 0, where the
// reading stopped.
class CsvSyntaxError : public std::exception {
public:
    enum class Reason {
        UnclosedQuote,          // the file ends inside a quoted field
        TextAfterClosingQuote,  // a quoted field goes on after its closing quote
        QuoteInUnquotedField,   // a quote in a field that does not begin with one
        LoneCarriageReturn,     // a CR outside quotes that is not followed by LF
    };
    CsvSyntaxError(Reason reason, int line, int field)
        : reason_(reason), line_(line), field_(field) {}

    Reason reason() const { return reason_; }
    int line() const { return line_; }
    int field() const { return field_; }
    // The reason in Japanese, for a message.
    QString description() const;
    const char* what() const noexcept override { return "malformed comma-separated values"; }

private:
    Reason reason_;
    int line_;
    int field_;
};

// Reads a text row by row. The fields keep what they hold, line breaks inside quotes included;
// an empty text has no rows. A malformed row raises CsvSyntaxError. Fields without doubled quotes
// refer to the text rather than copy it (QString::fromRawData), so a row, and any copy of its
// fields, is valid only as long as the text is.
class CsvReader {
public:
    explicit CsvReader(QStringView text) : text_(text) {}

    // The next row, or nullopt after the last.
    std::optional<CsvRow> next();
    // Whether every row has been read.
    bool atEnd() const { return at_ == text_.size(); }

private:
    QString unquoted(int rowLine, int field);
    QString quoted(int rowLine, int field);

    QStringView text_;
    qsizetype at_ = 0;
    int line_ = 1;
    qsizetype fieldsPerRow_ = 0;  // as many as the row before, as a guess
};

// Appends a row and its CR LF; a field is quoted when it holds a comma, a quote, CR or LF.
void AppendCsvRow(const QStringList& fields, QString& out);
