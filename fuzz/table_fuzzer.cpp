// Arbitrary bytes as a table file, imported as CSV and as JSON into a block of 50 small records:
// the import either refuses the file and leaves every record as it was, or the archive then
// exports to the cells of the file's rows, each other row as it was before.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "biography/RetRecord.h"
#include "biography/table/RecordTable.h"
#include "biography/table/TableImport.h"
#include "biography/table/TableRows.h"
#include "tests/support/ArchiveBuilder.h"

namespace {

using Cells = std::vector<std::array<std::u16string, kTextColumns.size()>>;

// Short records, one with a special surname and a biography of two lines.
std::vector<RetBlock> SmallArchive() {
    RetBlock block;
    for (std::size_t s = 0; s < kSlotsPerBlock; ++s) {
        const std::string number = std::to_string(s);
        block.Records[s] = Fnc_ReadRetData(RecordBytes("R" + number, "f" + number, "1500", "x"), 0);
    }
    block.Records[1] = Fnc_ReadRetData(RecordBytes({0xEC, 0x8C, 0xEC, 0x8D, 0xEC, 0x8E, 'A'}, {},
                                                   ToBytes("1501"), ToBytes("a\nb")),
                                       0);
    return {block};
}

constexpr int kRecords = kSlotsPerBlock;

// Whether every text of the records still holds the very bytes it held, which an import that
// gives a record nothing leaves it; quicker than comparing the bytes, which it implies.
bool Untouched(const RetBlock& block, const RetBlock& before) {
    const auto same = [](const auto& a, const auto& b) {
        return a.stored().data() == b.stored().data() && a.stored().size() == b.stored().size();
    };
    for (std::size_t s = 0; s < kSlotsPerBlock; ++s) {
        const RetRecord& a = block.Records[s];
        const RetRecord& b = before.Records[s];
        if (!same(a.Name, b.Name) || !same(a.Furigana, b.Furigana) ||
            !same(a.BirthYear, b.BirthYear) || !same(a.Text, b.Text))
            return false;
    }
    return true;
}

// A row's texts as copies of their own: the row's refer to the texts of its TableRows.
std::array<std::u16string, kTextColumns.size()> OwnTexts(const TableRow& row) {
    std::array<std::u16string, kTextColumns.size()> texts;
    std::ranges::copy(row.texts, texts.begin());
    return texts;
}

// The texts of each record as a table of the whole archive gives them, by record number.
Cells CellsOf(std::string_view table, TableFormat format) {
    const TableRows read = ReadTableRows(table, format, kRecords);
    if (read.rows.size() != static_cast<std::size_t>(kRecords)) std::abort();
    Cells cells(kRecords);
    for (const TableRow& row : read.rows) {
        if (row.refusal) std::abort();
        cells[static_cast<std::size_t>(row.number)] = OwnTexts(row);
    }
    return cells;
}

void Check(std::string_view file, TableFormat format) {
    static const std::vector<RetBlock> original = SmallArchive();
    static const Cells originalCsv =
        CellsOf(ExportRecordTable(original, TableFormat::Csv), TableFormat::Csv);
    static const Cells originalJson =
        CellsOf(ExportRecordTable(original, TableFormat::Json), TableFormat::Json);
    // Copied again only after an import that changed it.
    static std::vector<RetBlock> blocks = original;
    const TableImport outcome = ImportRecordTable(file, format, blocks);
    if (!outcome.refusals.empty()) {
        if (!Untouched(blocks[0], original[0])) std::abort();
        return;
    }
    struct Restore {
        ~Restore() { blocks = original; }
    } restore;
    Cells expected = format == TableFormat::Csv ? originalCsv : originalJson;
    for (const TableRow& row : ReadTableRows(file, format, kRecords).rows) {
        if (row.refusal) std::abort();
        expected[static_cast<std::size_t>(row.number)] = OwnTexts(row);
    }
    if (CellsOf(ExportRecordTable(blocks, format), format) != expected) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    Check(file, TableFormat::Csv);
    Check(file, TableFormat::Json);
    return 0;
}
