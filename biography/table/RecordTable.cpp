#include "biography/table/RecordTable.h"
#include "common/QtText.h"

#include <QStringEncoder>
#include <nlohmann/json.hpp>
#include <string>

#include "biography/ShownCarriageReturn.h"
#include "biography/table/Csv.h"

namespace {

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

// The records to write: all of them, or those with the numbers given.
class RecordSelection {
public:
    RecordSelection(const std::vector<RetBlock>& blocks, const std::vector<int>* numbers)
        : blocks_(blocks), numbers_(numbers) {}

    template <class Visit>
    void forEach(Visit visit) const {
        if (numbers_) {
            for (const int number : *numbers_)
                visit(number, blocks_[static_cast<std::size_t>(number / kSlotsPerBlock)]
                                  .Records[static_cast<std::size_t>(number % kSlotsPerBlock)]);
            return;
        }
        int number = 0;
        for (const RetBlock& block : blocks_) {
            for (const RetRecord& record : block.Records) visit(number++, record);
        }
    }

private:
    const std::vector<RetBlock>& blocks_;
    const std::vector<int>* numbers_;
};

// Appends text as UTF-8.
void AppendUtf8(QStringEncoder& utf8, QStringView text, QByteArray& out) {
    const qsizetype size = out.size();
    out.resize(size + utf8.requiredSpace(text.size()));
    out.truncate(utf8.appendToBuffer(out.data() + size, text) - out.constData());
}

// Each row is converted to UTF-8 as soon as it is written, into a table of about the size of
// the stored texts, so that the table's text is never held whole.
QByteArray ExportCsv(const RecordSelection& records, QChar separator) {
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    QByteArray table;
    std::size_t storedSize = 0;
    records.forEach([&](int, const RetRecord& record) {
        storedSize += record.Name.stored().size() + record.Furigana.stored().size() +
                      record.BirthYear.stored().size() + record.Text.stored().size() + 16;
    });
    table.reserve(static_cast<qsizetype>(storedSize + storedSize / 2));
    QString row(QChar(0xFEFF));
    QStringList cells;
    for (int k = 0; k < static_cast<int>(kColumnNames.size()); ++k)
        cells << ColumnName(TableFormat::Csv, static_cast<TableColumn>(k));
    AppendCsvRow(cells, row, separator);
    AppendUtf8(utf8, row, table);
    records.forEach([&](int number, const RetRecord& record) {
        cells.clear();
        cells << TableNumber(number);
        for (TableColumn column : kTextColumns) cells << CellFromStored(ColumnText(record, column));
        row.clear();
        AppendCsvRow(cells, row, separator);
        AppendUtf8(utf8, row, table);
    });
    return table;
}

std::string Utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The keys in column order, which QJsonObject would sort.
QByteArray ExportJson(const RecordSelection& records) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    records.forEach([&](int number, const RetRecord& record) {
        nlohmann::ordered_json row;
        row[Utf8(ColumnName(TableFormat::Json, TableColumn::Number))] = number;
        for (TableColumn column : kTextColumns)
            row[Utf8(ColumnName(TableFormat::Json, column))] =
                Utf8(CellFromStored(ColumnText(record, column)));
        rows.push_back(std::move(row));
    });
    const std::string text =
        rows.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size())) + '\n';
}

}  // namespace

std::optional<TableFormat> TableFormatOfPath(const QString& path) {
    if (path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) return TableFormat::Csv;
    if (path.endsWith(QStringLiteral(".tsv"), Qt::CaseInsensitive)) return TableFormat::Tsv;
    if (path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive)) return TableFormat::Json;
    return std::nullopt;
}

std::optional<TableFormat> ReadTableFormatOfPath(const QString& path) {
    if (path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) return TableFormat::Tsv;
    return TableFormatOfPath(path);
}

QString ColumnName(TableFormat format, TableColumn column) {
    const ColumnNames& names = kColumnNames[static_cast<std::size_t>(column)];
    return QString::fromUtf16(format == TableFormat::Json ? names.key : names.header);
}

std::optional<TableColumn> ColumnNamed(TableFormat format, const QString& name) {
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

QString ColumnText(const RetRecord& record, TableColumn column) {
    return WithColumnField(record, column,
                           [](const auto& field) { return ToQString(field.text()); });
}

bool SetColumnText(RetRecord& record, TableColumn column, const QString& text) {
    return WithColumnField(record, column,
                           [&](auto& field) { return field.setText(ViewOf(text)); });
}

QString CellFromStored(const QString& stored) {
    return ToQString(ShowCarriageReturns(ViewOf(stored)));
}

QString StoredFromCell(const QString& cell) {
    if (!cell.contains(QLatin1Char('\r')) && !cell.contains(kShownCarriageReturn)) return cell;
    QString stored = cell;
    stored.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    stored.replace(kShownCarriageReturn, QLatin1Char('\r'));
    return stored;
}

QString TableNumber(int number) {
    return QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
}

namespace {

QByteArray Export(const RecordSelection& records, TableFormat format) {
    switch (format) {
        case TableFormat::Csv:
            return ExportCsv(records, u',');
        case TableFormat::Tsv:
            return ExportCsv(records, u'\t');
        case TableFormat::Json:
            break;
    }
    return ExportJson(records);
}

}  // namespace

QByteArray ExportRecordTable(const std::vector<RetBlock>& blocks, TableFormat format) {
    return Export(RecordSelection(blocks, nullptr), format);
}

QByteArray ExportRecordRows(const std::vector<RetBlock>& blocks, const std::vector<int>& numbers,
                            TableFormat format) {
    return Export(RecordSelection(blocks, &numbers), format);
}
