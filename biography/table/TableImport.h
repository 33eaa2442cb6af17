#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "biography/RetBlock.h"
#include "biography/table/TableChange.h"
#include "biography/table/TableColumn.h"
#include "common/Failure.h"

// What an import changed: how many records, and how many fields of each text column (in the
// order of kTextColumns).
struct TableImportSummary {
    int changedRecords = 0;
    std::array<int, kTextColumns.size()> changedFields{};
    // The headers of the file that name no column, which it ignored.
    std::vector<std::u16string> unusedColumns;
};

// What applying a table file did: what it changed, field by field in file order, or, when it
// refused the file, every refusal in file order and no record changed.
struct TableImport {
    TableImportSummary summary;
    std::vector<TableChange> changes;
    std::vector<InputRefused> refusals;
};

// Applies a table file to the blocks' records. A field changes only where the file's text differs
// from the record's, through the same edit as the window's; records without a row stay as they
// are; rows whose cells are all empty, and columns whose header names none of the five, are
// ignored. All or nothing: a file with any refusal leaves every record as it was. Refused: a
// malformed file; a column that is missing or there twice; a JSON key that is unknown, missing
// or given twice in one object; a number that is not one of the
// records or that an earlier row has already given; a name that is empty or only spaces (the
// window never stores one either); a character that code page 932 cannot store; and a text that
// would not read back as itself once stored (one that holds its field's terminator). A row's
// refusal does not stop the reading; one of the file as a whole (a malformed file) ends it.
TableImport ImportRecordTable(std::string_view file, TableFormat format,
                              std::vector<RetBlock>& blocks);

// The one line that tells what an import changed and where the archive was saved, or, when it
// changed nothing, that nothing was written there.
std::u16string DescribeTableImport(const TableImportSummary& summary, TableFormat format,
                                   std::u16string_view savedTo);

// The line that tells what an import would change, when nothing was saved.
std::u16string DescribeDryRun(const TableImportSummary& summary, TableFormat format);

// The line that tells what an import changed in an archive that is not saved yet (the editor's).
std::u16string DescribeTableApplied(const TableImportSummary& summary, TableFormat format);

// The refusals of a table file as the user is told them, one message each in file order: the
// first 50, then how many more there are.
std::vector<std::u16string> RefusalMessages(const std::vector<InputRefused>& refusals);
