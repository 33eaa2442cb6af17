/*
 * Reads, merges, makes and writes patches: rows that name a cell with its text before and after,
 * and at most one row for the number of blocks. ReadPatch turns a file into checked PatchRows,
 * gathering refusals. ApplyPatch merges them into a copy of the blocks, block count first, and
 * hands the copy over only if no refusal or conflict stops it. PatchBetween and WritePatch go the
 * other way, from two archives to a file with the same columns. The Describe functions word
 * conflicts and counts for the user.
 */
#include "biography/table/TablePatch.h"

#include <algorithm>
#include <list>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "biography/ShownCarriageReturn.h"
#include "biography/table/CellCheck.h"
#include "biography/table/CellNumber.h"
#include "biography/table/Csv.h"
#include "biography/table/JsonFirstObject.h"
#include "biography/table/JsonRows.h"
#include "biography/table/TableCell.h"
#include "biography/table/TableText.h"
#include "common/Decimal.h"
#include "common/Utf8.h"

namespace {

// The order matters: the values index kPatchColumns and the cell positions of a CSV header, and
// AppendPatchCsv writes its columns in this order.
enum class PatchColumn { Number, Name, Column, Before, After };

struct PatchColumnNames {
    const char16_t* header;
    const char16_t* key;
};

// clang-format off
constexpr std::array<PatchColumnNames, 5> kPatchColumns{{
    {u"番号",   u"number"},
    {u"武将名", u"name"},
    {u"列",     u"column"},
    {u"変更前", u"before"},
    {u"変更後", u"after"},
}};
// clang-format on

constexpr std::size_t kMostBlocks = 200;  // the window registers up to 9999 lines

std::u16string_view PatchColumnName(TableFormat format, PatchColumn column) {
    const PatchColumnNames& names = kPatchColumns[static_cast<std::size_t>(column)];
    return format == TableFormat::Json ? names.key : names.header;
}

std::optional<PatchColumn> PatchColumnNamed(TableFormat format, std::u16string_view name) {
    for (std::size_t k = 0; k < kPatchColumns.size(); ++k) {
        const auto column = static_cast<PatchColumn>(k);
        if (PatchColumnName(format, column) == name) return column;
    }
    return std::nullopt;
}

// What 列 says for the row of the number of blocks.
std::u16string_view BlocksName(TableFormat format) {
    // It stands where other rows name a text column. Neither spelling is the name of a table
    // column, so this cell alone tells the two kinds of row apart.
    return format == TableFormat::Json ? u"blocks" : u"ブロック数";
}

// For JSON the number is the element's place in the array, counted from 1; otherwise it is the row
// in the file.
std::u16string RowWhere(TableFormat format, int line) {
    return DecimalText(line) + (format == TableFormat::Json ? u" 番目の要素" : u" 行目");
}

// 「3 行目 (番号 0000 朝比奈政直、列「ふりがな」)」, or 「… (ブロック数)」.
std::u16string PatchPlace(TableFormat format, const PatchRow& row) {
    if (row.blocks)
        return RowWhere(format, row.line) + u" (" + std::u16string(BlocksName(format)) + u")";
    std::u16string label = u"番号 " + TableNumber(row.number);
    // The name is optional in a patch file, so the label does without it when it is empty.
    if (!row.name.empty()) label += u" " + CellExcerpt(row.name);
    return RowWhere(format, row.line) + u" (" + label + u"、列「" +
           std::u16string(ColumnName(format, row.column)) + u"」)";
}

// The rows' cells as the reader hands them over, before they are checked.
struct RawRow {
    // Both readers fill this form, CSV and JSON, so that PatchRowReader holds the checks they
    // share.
    int line = 0;
    std::u16string number;  // digits, or empty for none (JSON null)
    std::u16string name;
    std::u16string column;
    std::u16string before;
    std::u16string after;
};

// Checks a row read from the file and gives it its meaning; raises InputRefused.
class PatchRowReader {
public:
    explicit PatchRowReader(TableFormat format) : format_(format) {}

    // One reader must see all the rows of a file, because it finds duplicates by remembering the
    // lines of earlier rows.
    PatchRow read(const RawRow& raw) {
        PatchRow row;
        row.line = raw.line;
        // The symbols for CR are turned back here, so that PatchMerge can compare these texts
        // directly with the stored ones.
        row.name = StoredFromCell(raw.name);
        row.before = StoredFromCell(raw.before);
        row.after = StoredFromCell(raw.after);
        const std::u16string where = RowWhere(format_, raw.line);
        // This comes before the number is looked at, since the row of the number of blocks has
        // none.
        if (raw.column == BlocksName(format_)) {
            row.blocks = true;
            // Both counts are checked here, which is what lets PatchMerge::blocks use
            // ReadInteger's result without testing it.
            for (const std::u16string& count : {row.before, row.after}) {
                const std::optional<int> value = ReadInteger(count);
                // The test for less than 1 stands before the cast, which would turn a negative
                // count into a huge one.
                if (!value || *value < 1 || static_cast<std::size_t>(*value) > kMostBlocks)
                    RefuseInput(PatchPlace(format_, row),
                                u"ブロック数「" + CellExcerpt(count) + u"」は 1 から " +
                                    DecimalText(kMostBlocks) + u" までの数ではありません。");
            }
            // Lines count from 1, so 0 means no earlier row. The exchange stores the new line even
            // when it refuses, so a third such row names the second.
            if (const int earlier = std::exchange(blocksLine_, raw.line))
                RefuseInput(PatchPlace(format_, row),
                            u"ブロック数は " + RowWhere(format_, earlier) + u"にもあります。");
            return row;
        }
        const std::optional<int> number = ReadInteger(raw.number);
        // The limit is that of the largest archive a patch may ask for, 200 blocks. The reader
        // does not know the archive at hand; PatchMerge::cell checks against its real size.
        if (!IsDigits(raw.number) || !number ||
            *number >= static_cast<int>(kMostBlocks) * kSlotsPerBlock)
            RefuseInput(where, u"「" + CellExcerpt(raw.number) + u"」は番号ではありません。");
        row.number = *number;
        const std::optional<TableColumn> column = ColumnNamed(format_, raw.column);
        // The number column is a known name but holds no text that a patch could change.
        if (!column || *column == TableColumn::Number)
            RefuseInput(where, u"「" + CellExcerpt(raw.column) + u"」は " +
                                   std::u16string(PatchColumnName(format_, PatchColumn::Column)) +
                                   u" に書ける名前ではありません。");
        row.column = *column;
        // A cell not seen before gets an entry of 0, which is no line. The entry is set only after
        // the test, so later duplicates all name the first row.
        int& earlier = cellLines_[{row.number, static_cast<int>(row.column)}];
        if (earlier)
            RefuseInput(PatchPlace(format_, row),
                        u"同じ項目が " + RowWhere(format_, earlier) + u"にもあります。");
        earlier = raw.line;
        return row;
    }

private:
    TableFormat format_;
    int blocksLine_ = 0;
    // From a record's number and column to the line that gave it.
    std::map<std::pair<int, int>, int> cellLines_;
};

// A refusal about the header leaves this function and ends the reading; one about a row is caught
// in the loop, and the next row is read.
void ReadCsvPatch(std::string_view file, TableFormat format, PatchFile& out) {
    const std::u16string text = DecodeTableText(file);
    // The cells are string_views, so what they point into has to outlive the loop. A std::list
    // does not move its elements as it grows.
    std::list<std::u16string> unquoted;
    CsvReader reader(text, TableSeparator(text), unquoted);
    const std::optional<CsvRow> header = reader.next();
    if (!header) RefuseInput(u"1 行目", u"見出しの行がありません。");
    std::array<std::size_t, kPatchColumns.size()> cellOf;
    // The header's size, one past its last cell, stands for a column that is not there.
    cellOf.fill(header->fields.size());
    for (std::size_t cell = 0; cell < header->fields.size(); ++cell) {
        // A header that names no patch column is passed over.
        if (const std::optional<PatchColumn> column =
                PatchColumnNamed(format, header->fields[cell]))
            cellOf[static_cast<std::size_t>(*column)] = cell;
    }
    // The name column is not required: a row's name only labels it in messages, and the record is
    // found by its number.
    for (const PatchColumn needed :
         {PatchColumn::Number, PatchColumn::Column, PatchColumn::Before, PatchColumn::After}) {
        if (cellOf[static_cast<std::size_t>(needed)] == header->fields.size())
            RefuseInput(u"1 行目", u"列「" + std::u16string(PatchColumnName(format, needed)) +
                                       u"」がありません。");
    }
    reader.nameFields(header->fields);
    PatchRowReader rows(format);
    while (const std::optional<CsvRow> cells = reader.next()) {
        // Rows of empty cells are skipped before the width is checked, so their number of cells
        // does not matter.
        if (std::all_of(cells->fields.begin(), cells->fields.end(),
                        [](std::u16string_view field) { return field.empty(); }))
            continue;
        const auto cell = [&](PatchColumn column) {
            // The width is checked before this is called, so only a column missing from the header
            // lies past the row's end, and it reads as empty.
            const std::size_t at = cellOf[static_cast<std::size_t>(column)];
            return std::u16string(at < cells->fields.size() ? cells->fields[at]
                                                            : std::u16string_view());
        };
        try {
            if (cells->fields.size() != header->fields.size())
                RefuseInput(RowWhere(format, cells->row),
                            u"セルが " + DecimalText(cells->fields.size()) +
                                u" 個あります（見出しの行は " + DecimalText(header->fields.size()) +
                                u" 個です）。");
            out.rows.push_back(rows.read({cells->row, cell(PatchColumn::Number),
                                          cell(PatchColumn::Name), cell(PatchColumn::Column),
                                          cell(PatchColumn::Before), cell(PatchColumn::After)}));
        } catch (const InputRefused& refusal) {
            out.refusals.push_back(refusal);
        }
    }
}

using Json = nlohmann::json;

std::u16string FromUtf8(const std::string& text) {
    return DecodeUtf8(std::string_view(text)).value_or(std::u16string());
}

// Refuses at the first key that is wrong. Json keeps an object's keys sorted, so with two wrong
// keys the message names the first in that order, not the first in the file.
RawRow RawJsonRow(const Json& element, int line) {
    const std::u16string where = RowWhere(TableFormat::Json, line);
    if (!element.is_object()) RefuseInput(where, u"オブジェクトではありません。");
    RawRow raw;
    raw.line = line;
    for (const auto& [key, value] : element.items()) {
        const std::u16string name = FromUtf8(key);
        const std::optional<PatchColumn> column = PatchColumnNamed(TableFormat::Json, name);
        const std::u16string place = where + u"、キー「" + CellExcerpt(name) + u"」";
        if (!column) RefuseInput(place, u"不明なキーです。");
        if (*column == PatchColumn::Number) {
            // The parser stores an integer without a sign as unsigned, so 3 passes, while -1 and
            // 1.5 fall through to the refusal. A null leaves the number empty, as PatchJson writes
            // it for the row of the number of blocks.
            if (value.is_number_unsigned()) {
                raw.number = DecimalText(value.get<std::uint64_t>());
            } else if (value.is_string()) {
                raw.number = FromUtf8(value.get<std::string>());
            } else if (!value.is_null()) {
                RefuseInput(place, u"0 以上の整数か数字だけの文字列ではありません。");
            }
            // The number is finished here because the other keys must hold strings; its case in
            // the switch below is not reached.
            continue;
        }
        if (!value.is_string()) RefuseInput(place, u"文字列ではありません。");
        const std::u16string text = FromUtf8(value.get<std::string>());
        switch (*column) {
            case PatchColumn::Name:
                raw.name = text;
                break;
            case PatchColumn::Column:
                raw.column = text;
                break;
            case PatchColumn::Before:
                raw.before = text;
                break;
            case PatchColumn::After:
                raw.after = text;
                break;
            case PatchColumn::Number:
                break;
        }
    }
    // Number and name may be missing at this point, since a row for the number of blocks needs
    // neither.
    for (const PatchColumn needed :
         {PatchColumn::Column, PatchColumn::Before, PatchColumn::After}) {
        if (!element.contains(ToUtf8(PatchColumnName(TableFormat::Json, needed))))
            RefuseInput(where, u"キー「" +
                                   std::u16string(PatchColumnName(TableFormat::Json, needed)) +
                                   u"」がありません。");
    }
    return raw;
}

// The parser that builds the whole patch, and refuses where it stops as the table's reader does.
class PatchJsonParser : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    // The false turns off the base class's own exceptions, so that errors are reported through
    // parse_error below.
    PatchJsonParser(Json& result, std::string_view file)
        : json_sax_dom_parser(result, false), file_(file) {}
    // Takes the place of the base's parse_error, which is not virtual: sax_parse is a template on
    // the parser's type, so it has to be given a pointer to this class.
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception& error) {
        // Has to leave by raising, since no value is returned after it.
        RefuseJsonSyntax(file_, position, lastToken, error.id);
    }

private:
    std::string_view file_;
};

void ReadJsonPatch(std::string_view file, PatchFile& out) {
    Json patch;
    PatchJsonParser parser(patch, file);
    Json::sax_parse(file.begin(), file.end(), &parser);
    if (!patch.is_array()) RefuseInput(u"JSON", u"全体がオブジェクトの配列ではありません。");
    PatchRowReader rows(TableFormat::Json);
    int line = 0;
    for (const Json& element : patch) {
        try {
            // The count goes up before the element is read, so a refused element still has its
            // place and those after it keep theirs.
            out.rows.push_back(rows.read(RawJsonRow(element, ++line)));
        } catch (const InputRefused& refusal) {
            out.refusals.push_back(refusal);
        }
    }
}

// The blocks grown by registered blocks or cut at the end to count.
void ResizeBlocks(std::vector<RetBlock>& blocks, std::size_t count) {
    while (blocks.size() < count) blocks.push_back(NewRegisteredBlock());
    // The size is at least count by now, so this only cuts. Resizing alone would add default
    // blocks instead of registered ones.
    blocks.resize(count);
}

// Applies the patch to work, recording what it does in out.
class PatchMerge {
public:
    // Keeps references to work and out, which must outlive it. Call blocks before cell, because
    // the size of work and blocksKept_ decide what becomes of a cell past the end.
    PatchMerge(TableFormat format, std::vector<RetBlock>& work, PatchConflicts choice,
               PatchOutcome& out)
        : format_(format), work_(work), choice_(choice), out_(out) {}

    void blocks(const PatchRow& row) {
        const std::size_t from = static_cast<std::size_t>(*ReadInteger(row.before));
        const std::size_t to = static_cast<std::size_t>(*ReadInteger(row.after));
        const std::size_t now = work_.size();
        // For a row from 2 to 3, an archive of 3 blocks counts as already applied, one of 2 grows,
        // and one of 4 is a conflict that cuts it to 3 only if the patch's value is taken. A row
        // with equal counts that the archive already has is not counted.
        if (now == to) {
            if (from != to) ++out_.alreadyApplied;
            return;
        }
        if (now != from && !conflict(row, DecimalText(now))) return;
        // Holds the archive's own count, not the patch's, which differs when a conflict was
        // overruled.
        out_.blockCount = PatchOutcome::BlockCount{now, to};
        ResizeBlocks(work_, to);
        ++out_.applied;
    }

    void cell(const PatchRow& row) {
        if (row.number >= static_cast<int>(work_.size()) * kSlotsPerBlock) {
            // Without the blocks the patch wanted, its rows for them are a consequence of that
            // conflict and not an error in the file. The result can be ignored: blocksKept_ is set
            // only where the patch's value is not taken.
            if (blocksKept_) {
                conflict(row, u"（記録がありません）");
                return;
            }
            RefuseInput(PatchPlace(format_, row),
                        u"番号 " + TableNumber(row.number) + u" はアーカイブにありません（" +
                            TableNumber(0) + u" から " +
                            TableNumber(static_cast<int>(work_.size()) * kSlotsPerBlock - 1) +
                            u" までです）。");
        }
        RetRecord& record = RecordOfLine(work_, row.number);
        const std::u16string now(ColumnText(record, row.column));
        // Tested before the text before the change, so applying the same patch again finds its
        // cells done and reports no conflict.
        if (now == row.after) {
            ++out_.alreadyApplied;
            return;
        }
        // Here the archive holds neither of the patch's texts, and goes on only if the conflict is
        // decided for the patch.
        if (now != row.before && !conflict(row, now)) return;
        if (const std::optional<std::u16string> refusal = NewTextRefusal(row.after, row.column))
            RefuseInput(PatchPlace(format_, row), *refusal);
        // The edit is made on a copy, so that a refused text does not stay in the record for later
        // rows to meet.
        RetRecord edited = record;
        SetColumnText(edited, row.column, row.after);
        // What the record should read back as: the patch's text in its column, and the other
        // columns as they are now.
        std::array<std::u16string_view, kTextColumns.size()> texts;
        for (std::size_t k = 0; k < kTextColumns.size(); ++k)
            texts[k] = kTextColumns[k] == row.column ? std::u16string_view(row.after)
                                                     : ColumnText(edited, kTextColumns[k]);
        if (ColumnThatReadsBackOtherwise(edited, texts))
            RefuseInput(PatchPlace(format_, row), kReadsBackOtherwise);
        // Gives the text the archive held, which after an overruled conflict is not the one in the
        // patch.
        out_.changes.push_back({row.number, std::u16string(ColumnText(edited, TableColumn::Name)),
                                row.column, now, row.after});
        record = std::move(edited);
        ++out_.applied;
    }

private:
    // Records a conflict; whether the patch's value is taken.
    bool conflict(const PatchRow& row, std::u16string holds) {
        // Recorded whatever the choice, so a list that is not empty does not mean that the patch
        // was stopped.
        out_.conflicts.push_back({row, std::move(holds)});
        if (choice_ == PatchConflicts::TakeTheirs) return true;
        if (choice_ == PatchConflicts::KeepMine) ++out_.kept;
        // Reached under Refuse as well, so that the later cells are still gone through and their
        // conflicts listed.
        if (row.blocks) blocksKept_ = true;
        return false;
    }

    TableFormat format_;
    std::vector<RetBlock>& work_;
    PatchConflicts choice_;
    PatchOutcome& out_;
    bool blocksKept_ = false;  // the number of blocks stays the archive's, against the patch
};

void AppendPatchCsv(const std::vector<PatchRow>& rows, char16_t separator, std::string& out) {
    // The file starts with a byte-order mark, as the other CSV and TSV tables do.
    std::u16string text(1, u'\uFEFF');
    std::vector<std::u16string_view> cells;
    for (std::size_t k = 0; k < kPatchColumns.size(); ++k)
        cells.push_back(PatchColumnName(TableFormat::Csv, static_cast<PatchColumn>(k)));
    AppendCsvRow(cells, text, separator);
    for (const PatchRow& row : rows) {
        // These strings have names because the cells are handed on as views and must live until
        // the row is appended.
        const std::u16string number = row.blocks ? std::u16string() : TableNumber(row.number);
        const std::u16string name = ShowCarriageReturns(row.name);
        const std::u16string before = ShowCarriageReturns(row.before);
        const std::u16string after = ShowCarriageReturns(row.after);
        AppendCsvRow(
            {number, name,
             row.blocks ? BlocksName(TableFormat::Csv) : ColumnName(TableFormat::Csv, row.column),
             before, after},
            text, separator);
    }
    AppendUtf8(text, out);
}

std::string PatchJson(const std::vector<PatchRow>& rows) {
    // The ordered type keeps the keys as they are inserted, number first; plain json would sort
    // them by name.
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    const auto key = [](PatchColumn column) {
        return ToUtf8(PatchColumnName(TableFormat::Json, column));
    };
    for (const PatchRow& row : rows) {
        nlohmann::ordered_json element;
        if (row.blocks) {
            // A null keeps the key in each element while saying that this row has no record.
            element[key(PatchColumn::Number)] = nullptr;
        } else {
            element[key(PatchColumn::Number)] = row.number;
        }
        element[key(PatchColumn::Name)] = ToUtf8(ShowCarriageReturns(row.name));
        element[key(PatchColumn::Column)] = ToUtf8(
            row.blocks ? BlocksName(TableFormat::Json) : ColumnName(TableFormat::Json, row.column));
        element[key(PatchColumn::Before)] = ToUtf8(ShowCarriageReturns(row.before));
        element[key(PatchColumn::After)] = ToUtf8(ShowCarriageReturns(row.after));
        out.push_back(std::move(element));
    }
    return out.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

}  // namespace

bool IsPatchTable(std::string_view file, TableFormat format) {
    if (format == TableFormat::Json) {
        const std::vector<std::string> keys = FirstObjectKeys(file);
        const auto names = [&](const char* key) {
            return std::find(keys.begin(), keys.end(), key) != keys.end();
        };
        // These two names decide alone. A patch that lacks another key or column still counts as
        // one, and its own reader tells what is missing.
        return names("before") && names("after");
    }
    try {
        const std::u16string text = DecodeTableText(file);
        CsvReader reader(text, TableSeparator(text));
        const std::optional<CsvRow> header = reader.next();
        if (!header) return false;
        const auto names = [&](PatchColumn column) {
            return std::find(header->fields.begin(), header->fields.end(),
                             PatchColumnName(format, column)) != header->fields.end();
        };
        return names(PatchColumn::Before) && names(PatchColumn::After);
    } catch (const InputRefused&) {
        return false;  // the table's reader tells why
    }
}

std::vector<PatchRow> PatchBetween(const std::vector<RetBlock>& before,
                                   const std::vector<RetBlock>& after) {
    std::vector<PatchRow> rows;
    std::vector<RetBlock> base = before;
    if (before.size() != after.size()) {
        // Brings the old archive to the new size with the same blocks that applying the patch will
        // add. Only cells that differ from a fresh registered block become rows, and records that
        // were cut off give none.
        ResizeBlocks(base, after.size());
        // The line is 0 because the row comes from no file; number and column mean nothing in a
        // row of the number of blocks.
        rows.push_back({0,
                        true,
                        0,
                        {},
                        TableColumn::Name,
                        DecimalText(before.size()),
                        DecimalText(after.size())});
    }
    for (int number = 0; number < static_cast<int>(after.size()) * kSlotsPerBlock; ++number) {
        const RetRecord& old = RecordOfLine(base, number);
        const RetRecord& now = RecordOfLine(after, number);
        for (const TableColumn column : kTextColumns) {
            // A patch carries texts, so a difference in the stored bytes alone gives no row,
            // unlike in CompareRecords.
            if (ColumnText(old, column) == ColumnText(now, column)) continue;
            // The name is the one before the change, where a TableChange has the one after it.
            rows.push_back({0, false, number, std::u16string(ColumnText(old, TableColumn::Name)),
                            column, std::u16string(ColumnText(old, column)),
                            std::u16string(ColumnText(now, column))});
        }
    }
    return rows;
}

std::string WritePatch(const std::vector<PatchRow>& rows, TableFormat format) {
    if (format == TableFormat::Json) return PatchJson(rows);
    std::string out;
    AppendPatchCsv(rows, format == TableFormat::Tsv ? u'\t' : u',', out);
    return out;
}

PatchFile ReadPatch(std::string_view file, TableFormat format) {
    PatchFile patch;
    try {
        if (format == TableFormat::Json) {
            ReadJsonPatch(file, patch);
        } else {
            ReadCsvPatch(file, format, patch);
        }
    } catch (const InputRefused& refusal) {
        // A refusal of the whole file joins those of the rows, so the caller gets a list and no
        // exception. Rows read before it stay in the result, but ApplyPatch does not use them.
        patch.refusals.push_back(refusal);
    }
    return patch;
}

PatchOutcome ApplyPatch(const PatchFile& patch, TableFormat format, std::vector<RetBlock>& blocks,
                        PatchConflicts choice) {
    PatchOutcome out;
    out.refusals = patch.refusals;
    if (!out.refusals.empty()) return out;
    // The merge works on a copy, so each way out before the final move leaves the caller's blocks
    // as they were.
    std::vector<RetBlock> work = blocks;
    PatchMerge merge(format, work, choice, out);
    // The number of blocks goes first wherever its row stands in the file, so that cells in added
    // blocks have a record to go to.
    for (const PatchRow& row : patch.rows) {
        if (row.blocks) merge.blocks(row);
    }
    for (const PatchRow& row : patch.rows) {
        if (row.blocks) continue;
        try {
            merge.cell(row);
        } catch (const InputRefused& refusal) {
            // Goes on with the next row, so that the user gets all the refused rows at once.
            out.refusals.push_back(refusal);
        }
    }
    // The changes and counts stay in the outcome although nothing was written, so the caller must
    // look at refusals and conflicts before trusting applied. Under KeepMine the cells without a
    // conflict are still written.
    if (!out.refusals.empty() || (!out.conflicts.empty() && choice == PatchConflicts::Refuse))
        return out;
    blocks = std::move(work);
    return out;
}

std::u16string DescribeConflict(const PatchConflict& conflict, TableFormat format) {
    const PatchRow& row = conflict.row;
    // The three texts are quoted around one place, where the archive leaves the patch's old text,
    // so that they can be compared side by side.
    const std::size_t at = FirstDifference(conflict.holds, row.before);
    return PatchPlace(format, row) + u": アーカイブは「" + CellExcerptAround(conflict.holds, at) +
           u"」、パッチの変更前は「" + CellExcerptAround(row.before, at) + u"」、変更後は「" +
           CellExcerptAround(row.after, at) + u"」です。";
}

std::u16string DescribeConflicts(std::size_t count) {
    return u"パッチの変更前と違う値の項目が " + DecimalText(count) +
           u" 件あるため、何も当てていません。";
}

std::u16string DescribeBlockCount(std::size_t before, std::size_t after) {
    return u"ブロック数: " + DecimalText(before) + u" → " + DecimalText(after);
}

std::u16string PatchCounts(const PatchOutcome& outcome) {
    std::u16string counts = u"当てた項目 " + DecimalText(outcome.applied) + u" 件、当て済み " +
                            DecimalText(outcome.alreadyApplied) + u" 件";
    // Only KeepMine counts kept items, so the other choices do not mention them.
    if (outcome.kept > 0)
        counts += u"、アーカイブの値を残した項目 " + DecimalText(outcome.kept) + u" 件";
    return counts;
}

std::u16string DescribePatchApplied(const PatchOutcome& outcome, std::u16string_view savedTo) {
    // Nothing applied covers a patch already in the archive as well as one whose conflicts were
    // all kept; the counts tell which.
    if (outcome.applied == 0)
        return u"パッチで変わる項目はありません（" + PatchCounts(outcome) + u"）。" +
               std::u16string(savedTo) + u" には何も書き出していません。";
    return u"パッチを当て、" + std::u16string(savedTo) + u" に保存しました（" +
           PatchCounts(outcome) + u"）。";
}

std::u16string DescribePatchDryRun(const PatchOutcome& outcome) {
    // Shares its first case with DescribePatchTaken, but says that the patch would be applied,
    // since nothing is saved.
    return (outcome.applied == 0 ? u"パッチで変わる項目はありません（" : u"パッチを当てます（") +
           PatchCounts(outcome) + u"）。何も書き出していません。";
}

std::u16string DescribePatchTaken(const PatchOutcome& outcome) {
    return (outcome.applied == 0 ? u"パッチで変わる項目はありません（" : u"パッチを当てました（") +
           PatchCounts(outcome) + u"）。";
}
