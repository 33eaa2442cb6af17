#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "biography/RetBlock.h"
#include "biography/table/TableFormat.h"

// The archive as one table of a row per record, in record order, for spreadsheets and scripts.

// The whole table of the blocks' records, as the bytes of its file.
std::string ExportRecordTable(const std::vector<RetBlock>& blocks, TableFormat format);
// The table of the records with the given numbers only, in record order.
std::string ExportRecordRows(const std::vector<RetBlock>& blocks, const std::vector<int>& numbers,
                             TableFormat format);

// The line that tells how many records an export wrote to the file of that name.
std::u16string DescribeTableExport(std::size_t records, std::u16string_view writtenTo);
