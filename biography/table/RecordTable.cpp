#include "biography/table/RecordTable.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "biography/ShownCarriageReturn.h"
#include "biography/table/Csv.h"
#include "biography/table/TextScan.h"
#include "common/Decimal.h"
#include "common/Utf8.h"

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
            for (const int number : *numbers_) visit(number, RecordOfLine(blocks_, number));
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

// A stored text as its cell shows it: the text itself, or, when it holds a CR, its copy with ␍
// in room, which is reused from row to row.
std::u16string_view ShownCell(std::u16string_view stored, std::u16string& room) {
    if (FindUnit(stored, u'\r', 0) == stored.npos) return stored;
    room.assign(stored);
    std::replace(room.begin(), room.end(), u'\r', kShownCarriageReturn);
    return room;
}

// Each row is converted to UTF-8 as soon as it is written, into a table of about the size of
// the stored texts, so that the table's text is never held whole.
std::string ExportCsv(const RecordSelection& records, char16_t separator) {
    std::string table;
    std::size_t storedSize = 0;
    records.forEach([&](int, const RetRecord& record) {
        storedSize += record.Name.stored().size() + record.Furigana.stored().size() +
                      record.BirthYear.stored().size() + record.Text.stored().size() + 16;
    });
    table.reserve(storedSize + storedSize / 2);
    std::u16string row(1, u'\uFEFF');
    std::vector<std::u16string_view> cells;
    for (int k = 0; k < static_cast<int>(kColumnNames.size()); ++k)
        cells.push_back(ColumnName(TableFormat::Csv, static_cast<TableColumn>(k)));
    AppendCsvRow(cells, row, separator);
    AppendUtf8(row, table);
    std::u16string number;
    std::array<std::u16string, kTextColumns.size()> rooms;
    records.forEach([&](int n, const RetRecord& record) {
        number = TableNumber(n);
        cells[0] = number;
        for (std::size_t k = 0; k < kTextColumns.size(); ++k)
            cells[k + 1] = ShownCell(ColumnText(record, kTextColumns[k]), rooms[k]);
        row.clear();
        AppendCsvRow(cells, row, separator);
        AppendUtf8(row, table);
    });
    return table;
}

// The keys in column order, which QJsonObject would sort.
std::string ExportJson(const RecordSelection& records) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    records.forEach([&](int number, const RetRecord& record) {
        nlohmann::ordered_json row;
        row[ToUtf8(ColumnName(TableFormat::Json, TableColumn::Number))] = number;
        for (TableColumn column : kTextColumns)
            row[ToUtf8(ColumnName(TableFormat::Json, column))] =
                ToUtf8(ShowCarriageReturns(ColumnText(record, column)));
        rows.push_back(std::move(row));
    });
    return rows.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

}  // namespace

namespace {

// Whether name ends with the extension given in lower case, in any letter case.
bool HasExtension(std::u16string_view name, std::u16string_view extension) {
    if (name.size() < extension.size()) return false;
    const std::u16string_view end = name.substr(name.size() - extension.size());
    return std::equal(end.begin(), end.end(), extension.begin(), extension.end(),
                      [](char16_t c, char16_t lower) {
                          return (c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c) == lower;
                      });
}

}  // namespace

std::optional<TableFormat> TableFormatOfPath(std::u16string_view name) {
    if (HasExtension(name, u".csv")) return TableFormat::Csv;
    if (HasExtension(name, u".tsv")) return TableFormat::Tsv;
    if (HasExtension(name, u".json")) return TableFormat::Json;
    return std::nullopt;
}

std::optional<TableFormat> ReadTableFormatOfPath(std::u16string_view name) {
    if (HasExtension(name, u".txt")) return TableFormat::Tsv;
    return TableFormatOfPath(name);
}

std::u16string UnknownTableFormatMessage(std::u16string_view name, TableUse use) {
    return u"「" + std::u16string(name) + u"」の形式がわかりません。名前を .csv か .tsv か " +
           (use == TableUse::Read ? u".txt か " : u"") + u".json で終えてください。";
}

std::u16string_view ColumnName(TableFormat format, TableColumn column) {
    const ColumnNames& names = kColumnNames[static_cast<std::size_t>(column)];
    return format == TableFormat::Json ? names.key : names.header;
}

std::optional<TableColumn> ColumnNamed(TableFormat format, std::u16string_view name) {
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

std::u16string_view ColumnText(const RetRecord& record, TableColumn column) {
    return WithColumnField(record, column,
                           [](const auto& field) -> std::u16string_view { return field.text(); });
}

bool SetColumnText(RetRecord& record, TableColumn column, std::u16string_view text) {
    return WithColumnField(record, column, [&](auto& field) { return field.setText(text); });
}

bool CellIsStored(std::u16string_view cell) {
    return !HoldsUnit(cell, u'\r', kShownCarriageReturn);
}

std::u16string StoredFromCell(std::u16string_view cell) {
    const char16_t shown = kShownCarriageReturn;
    std::u16string stored;
    stored.reserve(cell.size());
    for (std::size_t k = 0; k < cell.size(); ++k) {
        if (cell[k] == u'\r' && k + 1 < cell.size() && cell[k + 1] == u'\n') continue;
        stored += cell[k] == shown ? u'\r' : cell[k];
    }
    return stored;
}

std::u16string TableNumber(int number) {
    return DecimalText(number, 4);
}

namespace {

std::string Export(const RecordSelection& records, TableFormat format) {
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

std::string ExportRecordTable(const std::vector<RetBlock>& blocks, TableFormat format) {
    return Export(RecordSelection(blocks, nullptr), format);
}

std::string ExportRecordRows(const std::vector<RetBlock>& blocks, const std::vector<int>& numbers,
                             TableFormat format) {
    return Export(RecordSelection(blocks, &numbers), format);
}
