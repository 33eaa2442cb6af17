// Arbitrary bytes as a table file, imported as CSV and as JSON into a block of 50 small records:
// the import either refuses the file and leaves every record as it was, or the records of the
// file's rows then export to the rows' cells, each other record as it was before.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "biography/RetRecord.h"
#include "biography/table/RecordTable.h"
#include "biography/table/TableImport.h"
#include "biography/table/TableRows.h"
#include "tests/support/ArchiveBuilder.h"

namespace {

using Texts = std::array<std::u16string, kTextColumns.size()>;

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

// Whether every text of the record still holds the very bytes it held, which an import that
// gives the record nothing leaves it; quicker than comparing the bytes, which it implies.
bool Untouched(const RetRecord& record, const RetRecord& before) {
    const auto same = [](const auto& a, const auto& b) {
        return a.stored().data() == b.stored().data() && a.stored().size() == b.stored().size();
    };
    return same(record.Name, before.Name) && same(record.Furigana, before.Furigana) &&
           same(record.BirthYear, before.BirthYear) && same(record.Text, before.Text);
}

// A row's texts as copies of their own: the row's refer to the texts of its TableRows.
Texts OwnTexts(const TableRow& row) {
    Texts texts;
    std::ranges::copy(row.texts, texts.begin());
    return texts;
}

// The texts of the rows of a table, by record number; a refused row is a fault of the check.
std::map<int, Texts> CellsOf(std::string_view table, TableFormat format) {
    std::map<int, Texts> cells;
    for (const TableRow& row : ReadTableRows(table, format, kRecords).rows) {
        if (row.refusal) std::abort();
        cells[row.number] = OwnTexts(row);
    }
    return cells;
}

void Check(std::string_view file, TableFormat format) {
    static const std::vector<RetBlock> original = SmallArchive();
    // Copied again only after an import that changed it.
    static std::vector<RetBlock> blocks = original;
    const TableImport outcome = ImportRecordTable(file, format, blocks);
    std::map<int, Texts> expected;
    if (outcome.refusals.empty()) expected = CellsOf(file, format);
    struct Restore {
        bool changed;
        ~Restore() {
            if (changed) blocks = original;
        }
    } restore{!expected.empty()};
    // The records that the file's rows name export to the rows' cells; every other one keeps
    // its very bytes (all of them, when the file is refused).
    std::vector<int> numbers;
    for (const auto& [number, texts] : expected) numbers.push_back(number);
    if (!numbers.empty() && CellsOf(ExportRecordRows(blocks, numbers, format), format) != expected)
        std::abort();
    for (std::size_t s = 0; s < kSlotsPerBlock; ++s) {
        if (!expected.contains(static_cast<int>(s)) &&
            !Untouched(blocks[0].Records[s], original[0].Records[s]))
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    Check(file, TableFormat::Csv);
    Check(file, TableFormat::Json);
    return 0;
}
