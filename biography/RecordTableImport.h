#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

#include "biography/RecordTable.h"
#include "biography/RetBlock.h"

// What an import changed: how many records, and how many fields of each text column (in the
// order of kTextColumns).
struct TableImportSummary {
    int changedRecords = 0;
    std::array<int, kTextColumns.size()> changedFields{};
};

// Applies a table file to the blocks' records. A field changes only where the file's text differs
// from the record's, through the same edit as the window's; records without a row stay as they
// are. All or nothing: a refusal raises TableRefused (RecordTableReading.h) and leaves every
// record as it was. Refused, besides what ForEachTableRow refuses: a name that is empty or only
// spaces (the window never stores one either), a character that code page 932 cannot store, and
// a text that would not read back as itself once stored (one that holds its field's terminator).
TableImportSummary ImportRecordTable(const QByteArray& file, TableFormat format,
                                     std::vector<RetBlock>& blocks);

// The one line that tells what an import changed and where the archive was saved.
QString DescribeTableImport(const TableImportSummary& summary, TableFormat format,
                            const QString& savedTo);
