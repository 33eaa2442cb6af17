/*
 * Maps table columns to their names in a file and to the fields of a record. WithColumnField is
 * the one place that picks the field; reading, writing and comparing bytes go through it with a
 * different callable. The names are looked up by format, in both directions, from one table.
 */
#include "biography/table/TableColumn.h"

#include <algorithm>

#include "common/Decimal.h"

namespace {

// The two spellings of one column. ColumnName indexes kColumnNames by the enumerator's value, so
// its entries must keep the order of TableColumn.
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

// Calls use with the field of a text column (the name for the number column, which has none).
template <class Record, class Use>
decltype(auto) WithColumnField(Record& record, TableColumn column, Use use) {
    // A const record hands use a const field, so the same switch serves reading and writing.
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

std::u16string_view ColumnName(TableFormat format, TableColumn column) {
    const ColumnNames& names = kColumnNames[static_cast<std::size_t>(column)];
    return format == TableFormat::Json ? names.key : names.header;
}

std::optional<TableColumn> ColumnNamed(TableFormat format, std::u16string_view name) {
    for (std::size_t k = 0; k < kColumnNames.size(); ++k) {
        const auto column = static_cast<TableColumn>(k);
        // The match is exact: a header with a space or another letter case names no column.
        if (ColumnName(format, column) == name) return column;
    }
    return std::nullopt;
}

std::u16string_view ColumnText(const RetRecord& record, TableColumn column) {
    return WithColumnField(record, column,
                           [](const auto& field) -> std::u16string_view { return field.text(); });
}

bool SetColumnText(RetRecord& record, TableColumn column, std::u16string_view text) {
    return WithColumnField(record, column, [&](auto& field) { return field.setText(text); });
}

bool SameColumnBytes(const RetRecord& a, const RetRecord& b, TableColumn column) {
    // The calls are nested so that both fields are at hand with their own types.
    return WithColumnField(a, column, [&](const auto& field) {
        return WithColumnField(b, column, [&](const auto& other) {
            const auto x = field.stored();
            const auto y = other.stored();
            // Both ends are given, so fields of different lengths compare as unequal.
            return std::equal(x.begin(), x.end(), y.begin(), y.end());
        });
    });
}

std::u16string TableNumber(int number) {
    return DecimalText(number, 4);
}
