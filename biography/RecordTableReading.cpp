#include "biography/RecordTableReading.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <span>

#include "biography/Cp932.h"
#include "biography/CsvInPieces.h"
#include "codec/FanOut.h"
#include "common/Csv.h"
#include "common/Utf8.h"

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
        RefuseTable(CsvPlace(line, ColumnName(TableFormat::Csv, TableColumn::Number)), reason);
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
        RefuseTable(CsvPlace(row.line, ColumnName(TableFormat::Csv, TableColumn::Number)),
                    QStringLiteral("番号 %1 は %2 行目にもあります。").arg(cell).arg(earlier));
}

// Which cell of a row holds each column, from the header row.
std::array<int, kColumnCount> ReadHeader(const CsvRow& header) {
    std::array<int, kColumnCount> cellOf;
    cellOf.fill(-1);
    for (int cell = 0; cell < header.fields.size(); ++cell) {
        const QString& name = header.fields[cell];
        const std::optional<TableColumn> column = ColumnNamed(TableFormat::Csv, name);
        if (!column) RefuseTable(CsvPlace(1, name), QStringLiteral("不明な列です。"));
        int& at = cellOf[static_cast<std::size_t>(*column)];
        if (at >= 0) RefuseTable(CsvPlace(1, name), QStringLiteral("同じ列が 2 つあります。"));
        at = cell;
    }
    for (int column = 0; column < kColumnCount; ++column) {
        if (cellOf[column] < 0)
            RefuseTable(QStringLiteral("1 行目"),
                        QStringLiteral("列「%1」がありません。")
                            .arg(ColumnName(TableFormat::Csv, static_cast<TableColumn>(column))));
    }
    return cellOf;
}

QByteArrayView WithoutByteOrderMark(const QByteArray& bytes) {
    return bytes.startsWith("\xEF\xBB\xBF") ? QByteArrayView(bytes).sliced(3)
                                            : QByteArrayView(bytes);
}

// The rows of a CSV file one after the other: read on several threads beforehand where the file
// is well-formed UTF-8, else by one reader as they are asked for, which refuses a malformed row.
class CsvRowsOfFile {
public:
    // texts receives the text that the rows' fields refer to.
    CsvRowsOfFile(const QByteArray& file, std::vector<QString>& texts)
        : pieces_(ReadCsvInPieces(WithoutByteOrderMark(file))) {
        if (pieces_) {
            texts = std::move(pieces_->texts);
        } else {
            texts.assign(1, DecodeTableText(file));
            reader_.emplace(texts.front());
        }
    }

    // The next row, or nullopt after the last. A malformed cell is named by its column once the
    // header is known, else by its place.
    std::optional<CsvRow> next(const std::optional<CsvRow>& header) {
        if (pieces_) {
            if (taken_ == pieces_->rows.size()) return std::nullopt;
            return std::move(pieces_->rows[taken_++]);
        }
        try {
            return reader_->next();
        } catch (const CsvSyntaxError& error) {
            const QString place =
                header && error.field() < header->fields.size()
                    ? CsvPlace(error.line(), header->fields[error.field()])
                    : QStringLiteral("%1 行目、%2 列目").arg(error.line()).arg(error.field() + 1);
            RefuseTable(place, error.description());
        }
    }
    bool atEnd() const { return pieces_ ? taken_ == pieces_->rows.size() : reader_->atEnd(); }
    // The rows not yet taken, when the file was read beforehand.
    std::optional<std::span<CsvRow>> readBeforehand() {
        if (!pieces_) return std::nullopt;
        return std::span<CsvRow>(pieces_->rows).subspan(taken_);
    }

private:
    std::optional<CsvPieces> pieces_;
    std::size_t taken_ = 0;
    std::optional<CsvReader> reader_;
};

// Which cell of a data row holds each column, and how many cells the header row has.
struct CsvLayout {
    std::array<int, kColumnCount> cellOf;
    qsizetype cellCount = 0;
};

// A data row as far as it can be checked on its own: all but whether its number came before.
TableRow CheckCsvRow(const CsvRow& cells, const CsvLayout& layout, int recordCount) {
    if (cells.fields.size() != layout.cellCount)
        RefuseTable(QStringLiteral("%1 行目").arg(cells.line),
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

constexpr std::size_t kRowsPerTask = 256;

// Where the check of a run of rows stopped: the first row refused, and why.
struct RowRefused {
    std::size_t row;
    TableRefused refusal;
};

// The rows of a file read beforehand, checked on several threads, each into its place in out,
// then given their numbers in file order, so the first row refused is the first in the file.
// Each row's cells are let go as soon as it is checked, all but its number as written.
void TakeReadRows(std::span<CsvRow> rows, const CsvLayout& layout, NumberRegister& numbers,
                  std::vector<TableRow>& out) {
    if (!rows.empty() && IsClosingEmptyLine(rows.back())) rows = rows.first(rows.size() - 1);
    const std::size_t first = out.size();
    out.resize(first + rows.size());
    const std::span<TableRow> checked = std::span(out).subspan(first);
    std::vector<QString> numberCells(rows.size());
    std::vector<std::optional<RowRefused>> refusedIn((rows.size() + kRowsPerTask - 1) /
                                                     kRowsPerTask);
    ls11::ForEachIndex(refusedIn.size(), ls11::HardwareThreads(), [&](std::size_t task) {
        const std::size_t end = std::min(rows.size(), (task + 1) * kRowsPerTask);
        for (std::size_t i = task * kRowsPerTask; i < end; ++i) {
            try {
                checked[i] = CheckCsvRow(rows[i], layout, numbers.count());
            } catch (const TableRefused& refusal) {
                refusedIn[task].emplace(RowRefused{i, refusal});
                return;
            }
            numberCells[i] = std::move(rows[i].fields[layout.cellOf[0]]);
            rows[i].fields = QStringList();
        }
    });
    for (std::size_t i = 0; i < checked.size(); ++i) {
        try {
            const std::optional<RowRefused>& refused = refusedIn[i / kRowsPerTask];
            if (refused && refused->row == i) throw refused->refusal;
            ClaimCsvNumber(checked[i], numberCells[i], numbers);
        } catch (const TableRefused&) {
            out.resize(first + i);
            throw;
        }
    }
}

void ReadCsvRows(const QByteArray& file, std::vector<QString>& texts, NumberRegister& numbers,
                 std::vector<TableRow>& out) {
    CsvRowsOfFile rows(file, texts);
    const std::optional<CsvRow> header = rows.next(std::nullopt);
    if (!header) RefuseTable(QStringLiteral("1 行目"), QStringLiteral("見出しの行がありません。"));
    const CsvLayout layout{ReadHeader(*header), header->fields.size()};

    if (const std::optional<std::span<CsvRow>> read = rows.readBeforehand())
        return TakeReadRows(*read, layout, numbers, out);
    while (const std::optional<CsvRow> cells = rows.next(header)) {
        if (IsClosingEmptyLine(*cells) && rows.atEnd()) break;
        TableRow row = CheckCsvRow(*cells, layout, numbers.count());
        ClaimCsvNumber(row, cells->fields[layout.cellOf[0]], numbers);
        out.push_back(std::move(row));
    }
}

int JsonNumber(const QJsonObject& object, int position, NumberRegister& numbers) {
    const QString key = ColumnName(TableFormat::Json, TableColumn::Number);
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        RefuseTable(ElementPlace(position), QStringLiteral("キー「%1」がありません。").arg(key));
    const QString place = QStringLiteral("%1、キー「%2」").arg(ElementPlace(position), key);
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number < 0 || number != std::floor(number))
        RefuseTable(place, QStringLiteral("0 以上の整数ではありません。"));
    if (number >= numbers.count())
        RefuseTable(place, NotInArchive(QString::number(number, 'f', 0), numbers.count()));
    const int record = static_cast<int>(number);
    if (const int earlier = numbers.claim(record, position))
        RefuseTable(
            place,
            QStringLiteral("番号 %1 は %2にもあります。").arg(record).arg(ElementPlace(earlier)));
    return record;
}

TableRow ReadJsonRow(const QJsonValue& element, int position, NumberRegister& numbers) {
    if (!element.isObject())
        RefuseTable(ElementPlace(position), QStringLiteral("オブジェクトではありません。"));
    const QJsonObject object = element.toObject();
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        if (!ColumnNamed(TableFormat::Json, entry.key()))
            RefuseTable(QStringLiteral("%1、キー「%2」").arg(ElementPlace(position), entry.key()),
                        QStringLiteral("不明なキーです。"));
    }
    TableRow row;
    row.line = position;
    row.number = JsonNumber(object, position, numbers);
    for (std::size_t k = 0; k < kTextColumns.size(); ++k) {
        const QString key = ColumnName(TableFormat::Json, kTextColumns[k]);
        const QJsonValue text = object.value(key);
        if (text.isUndefined())
            RefuseTable(ElementPlace(position),
                        QStringLiteral("キー「%1」がありません。").arg(key));
        if (!text.isString())
            RefuseTable(TablePlace(TableFormat::Json, row, kTextColumns[k]),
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
        RefuseTable(QStringLiteral("%1 行目").arg(LineOfOffset(file, error.offset)),
                    QStringLiteral("JSON の書き方が正しくありません。"));
    if (!document.isArray())
        RefuseTable(QStringLiteral("JSON"),
                    QStringLiteral("全体がオブジェクトの配列ではありません。"));
    const QJsonArray array = document.array();
    for (qsizetype k = 0; k < array.size(); ++k)
        out.push_back(ReadJsonRow(array[k], static_cast<int>(k + 1), numbers));
}

}  // namespace

void RefuseTable(const QString& place, const QString& reason) {
    throw TableRefused(place + QStringLiteral(": ") + reason);
}

QString DecodeTableText(const QByteArray& bytes) {
    if (std::optional<QString> utf8 = DecodeUtf8(WithoutByteOrderMark(bytes)))
        return *std::move(utf8);
    return Cp932ToUnicode(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                          static_cast<std::size_t>(bytes.size()));
}

TableRows ReadTableRows(const QByteArray& file, TableFormat format, int recordCount) {
    TableRows table;
    NumberRegister numbers(recordCount);
    try {
        if (format == TableFormat::Csv) {
            ReadCsvRows(file, table.texts, numbers, table.rows);
        } else {
            ReadJsonRows(file, numbers, table.rows);
        }
    } catch (const TableRefused& refusal) {
        table.refusal = refusal;
    }
    return table;
}

QString TablePlace(TableFormat format, const TableRow& row, TableColumn column) {
    if (format == TableFormat::Csv) return CsvPlace(row.line, ColumnName(format, column));
    return QStringLiteral("番号 %1、キー「%2」").arg(row.number).arg(ColumnName(format, column));
}
