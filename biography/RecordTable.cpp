/*
 * Turns the records into a CSV or JSON table and maps each column to its heading and its record
 * field. Both exports read fields through ColumnText and pass them through CellFromStored, which
 * makes carriage returns visible; StoredFromCell turns cell text back into stored text. CSV is
 * built block by block on several threads, JSON in one pass.
 */
#include "biography/RecordTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "codec/FanOut.h"
#include "common/Csv.h"

namespace {

constexpr QChar kShownCarriageReturn{0x240D};

// The entries of kColumnNames must stand in the order of TableColumn, whose value ColumnName uses
// as the index.
struct ColumnNames {
    const char16_t* header;
    const char16_t* key;
};

// clang-format off
constexpr std::array<ColumnNames, 5> kColumnNames{{
    {u"番号",     u"number"},
    {u"武将名",   u"name"},
    {u"ふりがな", u"furigana"},
    {u"生年",     u"birth_year"},
    {u"列伝",     u"biography"},
}};
// clang-format on

template <class Visit>
void ForEachRecord(const std::vector<RetBlock>& blocks, Visit visit) {
    // The count runs on across blocks, so with 50 records per block the second block starts at 50,
    // as it does in the CSV.
    int number = 0;
    for (const RetBlock& block : blocks) {
        for (const RetRecord& record : block.Records) visit(number++, record);
    }
}

// The CSV rows of one block's records, numbered from first on.
QByteArray CsvRowsOfBlock(const RetBlock& block, int first) {
    QString text;
    QStringList cells;
    for (std::size_t r = 0; r < block.Records.size(); ++r) {
        cells.clear();
        cells << TableNumber(first + static_cast<int>(r));
        for (TableColumn column : kTextColumns)
            cells << CellFromStored(ColumnText(block.Records[r], column));
        AppendCsvRow(cells, text);
    }
    return text.toUtf8();
}

// The blocks are converted on several threads, each block's rows apart, and joined in order;
// a block's records are only ever touched by the thread that converts it.
QByteArray ExportCsv(const std::vector<RetBlock>& blocks) {
    // The byte order mark becomes the first three bytes of the file, by which spreadsheet programs
    // recognise UTF-8. It belongs to the header alone, not to the rows of each block.
    QString header(QChar(0xFEFF));
    QStringList cells;
    for (int k = 0; k < static_cast<int>(kColumnNames.size()); ++k)
        cells << ColumnName(TableFormat::Csv, static_cast<TableColumn>(k));
    AppendCsvRow(cells, header);
    // Sized before the threads start, so each one assigns only its own element and no lock is
    // needed. Block index 2 numbers its records from 100.
    std::vector<QByteArray> rows(blocks.size());
    ls11::ForEachIndex(blocks.size(), ls11::HardwareThreads(), [&](std::size_t b) {
        rows[b] = CsvRowsOfBlock(blocks[b], static_cast<int>(b) * kSlotsPerBlock);
    });
    QByteArray table = header.toUtf8();
    qsizetype size = table.size();
    for (const QByteArray& part : rows) size += part.size();
    table.reserve(size);
    for (const QByteArray& part : rows) table += part;
    return table;
}

QByteArray ExportJson(const std::vector<RetBlock>& blocks) {
    QJsonArray rows;
    ForEachRecord(blocks, [&](int number, const RetRecord& record) {
        QJsonObject row;
        // The number is a JSON number without padding, 7 where the CSV has 0007. QJsonObject keeps
        // its keys sorted, so the order of these inserts does not show in the output.
        row.insert(ColumnName(TableFormat::Json, TableColumn::Number), number);
        for (TableColumn column : kTextColumns)
            row.insert(ColumnName(TableFormat::Json, column),
                       CellFromStored(ColumnText(record, column)));
        rows.append(row);
    });
    return QJsonDocument(rows).toJson(QJsonDocument::Indented);
}

}  // namespace

std::optional<TableFormat> TableFormatOfPath(const QString& path) {
    if (path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) return TableFormat::Csv;
    if (path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive)) return TableFormat::Json;
    return std::nullopt;
}

QString ColumnName(TableFormat format, TableColumn column) {
    const ColumnNames& names = kColumnNames[static_cast<std::size_t>(column)];
    return QString::fromUtf16(format == TableFormat::Csv ? names.header : names.key);
}

std::optional<TableColumn> ColumnNamed(TableFormat format, const QString& name) {
    // The comparison is exact, including letter case, and only the names of the given format
    // match: "name" is found for JSON but not for CSV.
    for (std::size_t k = 0; k < kColumnNames.size(); ++k) {
        const auto column = static_cast<TableColumn>(k);
        if (ColumnName(format, column) == name) return column;
    }
    return std::nullopt;
}

namespace {

// Calls use with the field of a text column (the name for the number column, which has none).
template <class Record, class Use>
decltype(auto) WithColumnField(Record& record, TableColumn column, Use use) {
    // Record is deduced as const or not, so this one switch serves both the readers and
    // SetColumnText.
    switch (column) {
        case TableColumn::Furigana:
            return use(record.Furigana);
        case TableColumn::BirthYear:
            return use(record.BirthYear);
        case TableColumn::Biography:
            return use(record.Text);
        case TableColumn::Name:
        case TableColumn::Number:
            break;
    }
    return use(record.Name);
}

}  // namespace

const QString& ColumnText(const RetRecord& record, TableColumn column) {
    // The lambda's return type must be spelled out: a deduced one would copy the string, and
    // ColumnText would then return a reference to a temporary.
    return WithColumnField(record, column,
                           [](const auto& field) -> const QString& { return field.text(); });
}

bool ColumnHasText(const RetRecord& record, TableColumn column, const QString& text) {
    return WithColumnField(record, column, [&](const auto& field) { return field.hasText(text); });
}

bool SetColumnText(RetRecord& record, TableColumn column, const QString& text) {
    return WithColumnField(record, column, [&](auto& field) { return field.setText(text); });
}

QString CellFromStored(const QString& stored) {
    QString cell = stored;
    cell.replace(QLatin1Char('\r'), kShownCarriageReturn);
    return cell;
}

QString StoredFromCell(const QString& cell) {
    // Text without either character is returned as it is, which spares the replacements.
    if (!cell.contains(QLatin1Char('\r')) && !cell.contains(kShownCarriageReturn)) return cell;
    QString stored = cell;
    // This must come before the symbol is turned back. A stored CR LF is shown as the symbol and
    // LF; in the other order it would become CR LF first and then lose its CR here. A CR without
    // an LF after it stays.
    stored.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    stored.replace(kShownCarriageReturn, QLatin1Char('\r'));
    return stored;
}

QString TableNumber(int number) {
    // Four is the least width, not a limit: 7 gives "0007" and 12345 stays whole.
    return QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
}

QByteArray ExportRecordTable(const std::vector<RetBlock>& blocks, TableFormat format) {
    return format == TableFormat::Csv ? ExportCsv(blocks) : ExportJson(blocks);
}
