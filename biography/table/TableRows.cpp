#include "biography/table/TableRows.h"
#include "common/QtText.h"

#include <algorithm>

#include "biography/table/Csv.h"
#include "common/BlankText.h"

namespace {

constexpr int kColumnCount = 1 + static_cast<int>(kTextColumns.size());

// Which cell of a data row holds each column, and how many cells the header row has.
struct CsvLayout {
    std::array<int, kColumnCount> cellOf;
    qsizetype cellCount = 0;
};

QString HeaderPlace(const QString& name) {
    return QStringLiteral("1 行目、列「%1」").arg(CellExcerpt(name));
}

// Which cell of a row holds each column, from the header row; the headers of no column are
// added to unused.
CsvLayout ReadHeader(const CsvRow& header, QStringList& unused) {
    CsvLayout layout;
    layout.cellOf.fill(-1);
    layout.cellCount = header.fields.size();
    for (int cell = 0; cell < header.fields.size(); ++cell) {
        const QString& name = header.fields[cell];
        const std::optional<TableColumn> column = ColumnNamed(TableFormat::Csv, name);
        if (!column) {
            unused << CellExcerpt(name);
            continue;
        }
        int& at = layout.cellOf[static_cast<std::size_t>(*column)];
        if (at >= 0) RefuseInput(HeaderPlace(name), QStringLiteral("同じ列が 2 つあります。"));
        at = cell;
    }
    for (int column = 0; column < kColumnCount; ++column) {
        if (layout.cellOf[static_cast<std::size_t>(column)] < 0)
            RefuseInput(QStringLiteral("1 行目"),
                        QStringLiteral("列「%1」がありません。")
                            .arg(ColumnName(TableFormat::Csv, static_cast<TableColumn>(column))));
    }
    return layout;
}

QString CellOf(const CsvRow& cells, int cell) {
    return cell < cells.fields.size() ? cells.fields[cell] : QString();
}

// A number cell as a spreadsheet may have saved it: 0007 or 7.
int CsvNumber(const TableRow& row, const QString& cell, int recordCount) {
    auto refuse = [&row](const QString& reason) {
        RefuseInput(TablePlace(TableFormat::Csv, row, TableColumn::Number), reason);
    };
    const bool digitsOnly = !cell.isEmpty() && std::all_of(cell.begin(), cell.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    if (!digitsOnly) refuse(QStringLiteral("「%1」は番号ではありません。").arg(CellExcerpt(cell)));
    bool fits = false;
    const int number = cell.toInt(&fits);  // leading zeros allowed, in base 10
    if (!fits || number >= recordCount) refuse(NotInArchive(CellExcerpt(cell), recordCount));
    return number;
}

TableRow ReadCsvRow(const CsvRow& cells, const CsvLayout& layout, NumberRegister& numbers) {
    TableRow row;
    row.line = cells.row;
    row.numberCell = CellOf(cells, layout.cellOf[0]);
    row.nameCell = CellOf(cells, layout.cellOf[1]);
    if (cells.fields.size() != layout.cellCount)
        RefuseInput(RowPlace(TableFormat::Csv, row),
                    QStringLiteral("セルが %1 個あります（見出しの行は %2 個です）。")
                        .arg(cells.fields.size())
                        .arg(layout.cellCount));
    const QString& number = cells.fields[layout.cellOf[0]];
    row.number = CsvNumber(row, number, numbers.count());
    for (std::size_t k = 0; k < kTextColumns.size(); ++k)
        row.texts[k] = StoredFromCell(cells.fields[layout.cellOf[k + 1]]);
    if (const int earlier = numbers.claim(row.number, row.line))
        RefuseInput(TablePlace(TableFormat::Csv, row, TableColumn::Number),
                    QStringLiteral("番号 %1 は %2 行目にもあります。")
                        .arg(CellExcerpt(number))
                        .arg(earlier));
    return row;
}

bool IsEmptyRow(const CsvRow& cells) {
    return std::ranges::all_of(cells.fields, &QString::isEmpty);
}

TableRow RefusedRow(const InputRefused& refusal) {
    TableRow row;
    row.refusal = refusal;
    return row;
}

void ReadCsvRows(const QString& text, NumberRegister& numbers, TableRows& table) {
    CsvReader reader(text, TableSeparator(text));
    const std::optional<CsvRow> header = reader.next();
    if (!header) RefuseInput(QStringLiteral("1 行目"), QStringLiteral("見出しの行がありません。"));
    const CsvLayout layout = ReadHeader(*header, table.unusedColumns);
    reader.nameFields(header->fields);
    while (const std::optional<CsvRow> cells = reader.next()) {
        if (IsEmptyRow(*cells)) continue;
        try {
            table.rows.push_back(ReadCsvRow(*cells, layout, numbers));
        } catch (const InputRefused& refusal) {
            table.rows.push_back(RefusedRow(refusal));
        }
    }
}

}  // namespace

QString NotInArchive(const QString& number, int count) {
    return QStringLiteral("番号 %1 はアーカイブにありません（%2 から %3 までです）。")
        .arg(number, TableNumber(0), TableNumber(count - 1));
}

TableRows ReadTableRows(const QByteArray& file, TableFormat format, int recordCount) {
    TableRows table;
    NumberRegister numbers(recordCount);
    try {
        if (format == TableFormat::Json) {
            ReadJsonRows(file, numbers, table.rows);
        } else {
            table.text = DecodeTableText(file);
            ReadCsvRows(table.text, numbers, table);
        }
    } catch (const InputRefused& refusal) {
        table.rows.push_back(RefusedRow(refusal));
    }
    return table;
}

namespace {

// 「番号 0040 山田太郎」: the number as the row gives it, zero-padded where it is one, and the
// name; made only for a message.
QString RowLabel(const TableRow& row) {
    QStringList parts;
    bool isNumber = false;
    const int value = row.numberCell.toInt(&isNumber);
    if (!row.numberCell.isEmpty())
        parts << QStringLiteral("番号 %1").arg(
            isNumber && value >= 0 ? TableNumber(value) : CellExcerpt(row.numberCell));
    if (!IsBlank(ViewOf(row.nameCell))) parts << CellExcerpt(row.nameCell);
    return parts.join(QLatin1Char(' '));
}

}  // namespace

QString RowPlace(TableFormat format, const TableRow& row) {
    const QString place = format == TableFormat::Json
                              ? QStringLiteral("%1 番目の要素").arg(row.line)
                              : QStringLiteral("%1 行目").arg(row.line);
    const QString label = RowLabel(row);
    return label.isEmpty() ? place : QStringLiteral("%1 (%2)").arg(place, label);
}

QString TablePlace(TableFormat format, const TableRow& row, TableColumn column) {
    const QString place = RowPlace(format, row);
    const QString name = ColumnName(format, column);
    return format == TableFormat::Json ? QStringLiteral("%1、キー「%2」").arg(place, name)
                                       : QStringLiteral("%1、列「%2」").arg(place, name);
}
