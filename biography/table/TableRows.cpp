#include "biography/table/TableRows.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

#include "biography/table/Csv.h"

namespace {

constexpr int kColumnCount = 1 + static_cast<int>(kTextColumns.size());

QString CsvPlace(int line, const QString& column) {
    return QStringLiteral("%1 行目、列「%2」").arg(line).arg(column);
}

QString ElementPlace(int position) {
    return QStringLiteral("%1 番目の要素").arg(position);
}

// Numbers already given, and by which row.
class NumberRegister {
public:
    explicit NumberRegister(int recordCount) : rowOf_(static_cast<std::size_t>(recordCount), 0) {}

    int count() const { return static_cast<int>(rowOf_.size()); }
    // The row that gave number before, or 0; records row as its row.
    int claim(int number, int row) {
        int& first = rowOf_[static_cast<std::size_t>(number)];
        const int earlier = first;
        if (!earlier) first = row;
        return earlier;
    }

private:
    std::vector<int> rowOf_;
};

QString NotInArchive(const QString& number, int count) {
    return QStringLiteral("番号 %1 はアーカイブにありません（%2 から %3 までです）。")
        .arg(number, TableNumber(0), TableNumber(count - 1));
}

// A number cell as a spreadsheet may have saved it: 0007 or 7. Whether an earlier row gave the
// same number is for the caller to ask, in file order.
int CsvNumber(const QString& cell, int line, int recordCount) {
    auto refuse = [line](const QString& reason) {
        RefuseInput(CsvPlace(line, ColumnName(TableFormat::Csv, TableColumn::Number)), reason);
    };
    const bool digitsOnly = !cell.isEmpty() && std::all_of(cell.begin(), cell.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    if (!digitsOnly) refuse(QStringLiteral("「%1」は番号ではありません。").arg(cell));
    bool fits = false;
    const int number = cell.toInt(&fits);  // leading zeros allowed, in base 10
    if (!fits || number >= recordCount) refuse(NotInArchive(cell, recordCount));
    return number;
}

void ClaimCsvNumber(const TableRow& row, const QString& cell, NumberRegister& numbers) {
    if (const int earlier = numbers.claim(row.number, row.line))
        RefuseInput(CsvPlace(row.line, ColumnName(TableFormat::Csv, TableColumn::Number)),
                    QStringLiteral("番号 %1 は %2 行目にもあります。").arg(cell).arg(earlier));
}

// Which cell of a row holds each column, from the header row.
std::array<int, kColumnCount> ReadHeader(const CsvRow& header) {
    std::array<int, kColumnCount> cellOf;
    cellOf.fill(-1);
    for (int cell = 0; cell < header.fields.size(); ++cell) {
        const QString& name = header.fields[cell];
        const std::optional<TableColumn> column = ColumnNamed(TableFormat::Csv, name);
        if (!column) RefuseInput(CsvPlace(1, name), QStringLiteral("不明な列です。"));
        int& at = cellOf[static_cast<std::size_t>(*column)];
        if (at >= 0) RefuseInput(CsvPlace(1, name), QStringLiteral("同じ列が 2 つあります。"));
        at = cell;
    }
    for (int column = 0; column < kColumnCount; ++column) {
        if (cellOf[static_cast<std::size_t>(column)] < 0)
            RefuseInput(QStringLiteral("1 行目"),
                        QStringLiteral("列「%1」がありません。")
                            .arg(ColumnName(TableFormat::Csv, static_cast<TableColumn>(column))));
    }
    return cellOf;
}

// Which cell of a data row holds each column, and how many cells the header row has.
struct CsvLayout {
    std::array<int, kColumnCount> cellOf;
    qsizetype cellCount = 0;
};

// A data row as far as it can be checked on its own: all but whether its number came before.
TableRow CheckCsvRow(const CsvRow& cells, const CsvLayout& layout, int recordCount) {
    if (cells.fields.size() != layout.cellCount)
        RefuseInput(QStringLiteral("%1 行目").arg(cells.line),
                    QStringLiteral("セルが %1 個あります（見出しの行は %2 個です）。")
                        .arg(cells.fields.size())
                        .arg(layout.cellCount));
    TableRow row;
    row.line = cells.line;
    row.number = CsvNumber(cells.fields[layout.cellOf[0]], cells.line, recordCount);
    for (std::size_t k = 0; k < kTextColumns.size(); ++k)
        row.texts[k] = StoredFromCell(cells.fields[layout.cellOf[k + 1]]);
    return row;
}

// An empty line at the very end, as some programs write it, is no row.
bool IsClosingEmptyLine(const CsvRow& cells) {
    return cells.fields.size() == 1 && cells.fields[0].isEmpty();
}

TableRow RefusedRow(const InputRefused& refusal) {
    TableRow row;
    row.refusal = refusal;
    return row;
}

void ReadCsvRows(const QString& text, NumberRegister& numbers, std::vector<TableRow>& out) {
    CsvReader reader(text);
    const std::optional<CsvRow> header = reader.next();
    if (!header) RefuseInput(QStringLiteral("1 行目"), QStringLiteral("見出しの行がありません。"));
    const CsvLayout layout{ReadHeader(*header), header->fields.size()};
    reader.nameFields(header->fields);
    while (const std::optional<CsvRow> cells = reader.next()) {
        if (IsClosingEmptyLine(*cells) && reader.atEnd()) break;
        try {
            TableRow row = CheckCsvRow(*cells, layout, numbers.count());
            ClaimCsvNumber(row, cells->fields[layout.cellOf[0]], numbers);
            out.push_back(std::move(row));
        } catch (const InputRefused& refusal) {
            out.push_back(RefusedRow(refusal));
        }
    }
}

int JsonNumber(const QJsonObject& object, int position, NumberRegister& numbers) {
    const QString key = ColumnName(TableFormat::Json, TableColumn::Number);
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        RefuseInput(ElementPlace(position), QStringLiteral("キー「%1」がありません。").arg(key));
    const QString place = QStringLiteral("%1、キー「%2」").arg(ElementPlace(position), key);
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number < 0 || number != std::floor(number))
        RefuseInput(place, QStringLiteral("0 以上の整数ではありません。"));
    if (number >= numbers.count())
        RefuseInput(place, NotInArchive(QString::number(number, 'f', 0), numbers.count()));
    const int record = static_cast<int>(number);
    if (const int earlier = numbers.claim(record, position))
        RefuseInput(
            place,
            QStringLiteral("番号 %1 は %2にもあります。").arg(record).arg(ElementPlace(earlier)));
    return record;
}

TableRow ReadJsonRow(const QJsonValue& element, int position, NumberRegister& numbers) {
    if (!element.isObject())
        RefuseInput(ElementPlace(position), QStringLiteral("オブジェクトではありません。"));
    const QJsonObject object = element.toObject();
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        if (!ColumnNamed(TableFormat::Json, entry.key()))
            RefuseInput(QStringLiteral("%1、キー「%2」").arg(ElementPlace(position), entry.key()),
                        QStringLiteral("不明なキーです。"));
    }
    TableRow row;
    row.line = position;
    row.number = JsonNumber(object, position, numbers);
    for (std::size_t k = 0; k < kTextColumns.size(); ++k) {
        const QString key = ColumnName(TableFormat::Json, kTextColumns[k]);
        const QJsonValue text = object.value(key);
        if (text.isUndefined())
            RefuseInput(ElementPlace(position),
                        QStringLiteral("キー「%1」がありません。").arg(key));
        if (!text.isString())
            RefuseInput(TablePlace(TableFormat::Json, row, kTextColumns[k]),
                        QStringLiteral("文字列ではありません。"));
        row.texts[k] = StoredFromCell(text.toString());
    }
    return row;
}

// The line of the file that holds the byte at offset.
int LineOfOffset(const QByteArray& file, int offset) {
    const qsizetype end = std::clamp<qsizetype>(offset, 0, file.size());
    return 1 + static_cast<int>(QByteArrayView(file).first(end).count('\n'));
}

void ReadJsonRows(const QByteArray& file, NumberRegister& numbers, std::vector<TableRow>& out) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file, &error);
    if (error.error != QJsonParseError::NoError)
        RefuseInput(QStringLiteral("%1 行目").arg(LineOfOffset(file, error.offset)),
                    QStringLiteral("JSON の書き方が正しくありません。"));
    if (!document.isArray())
        RefuseInput(QStringLiteral("JSON"),
                    QStringLiteral("全体がオブジェクトの配列ではありません。"));
    const QJsonArray array = document.array();
    for (qsizetype k = 0; k < array.size(); ++k) {
        try {
            out.push_back(ReadJsonRow(array[k], static_cast<int>(k + 1), numbers));
        } catch (const InputRefused& refusal) {
            out.push_back(RefusedRow(refusal));
        }
    }
}

}  // namespace

TableRows ReadTableRows(const QByteArray& file, TableFormat format, int recordCount) {
    TableRows table;
    NumberRegister numbers(recordCount);
    try {
        if (format == TableFormat::Csv) {
            table.text = DecodeTableText(file);
            ReadCsvRows(table.text, numbers, table.rows);
        } else {
            ReadJsonRows(file, numbers, table.rows);
        }
    } catch (const InputRefused& refusal) {
        table.rows.push_back(RefusedRow(refusal));
    }
    return table;
}

QString TablePlace(TableFormat format, const TableRow& row, TableColumn column) {
    if (format == TableFormat::Csv) return CsvPlace(row.line, ColumnName(format, column));
    return QStringLiteral("番号 %1、キー「%2」").arg(row.number).arg(ColumnName(format, column));
}
