#pragma once

#include <string>
#include <vector>

#include "biography/RetBlock.h"
#include "biography/table/TableColumn.h"

// One field that a table changes: its record's number and name (the name it has afterwards), the
// column, and the texts before and after.
struct TableChange {
    int number = 0;
    std::u16string name;
    TableColumn column = TableColumn::Name;
    std::u16string before;
    std::u16string after;
    // The texts are the same and only their stored bytes differ: a character with two codes
    // stored by the other one, say.
    bool spellingOnly = false;
};

// What an import would change, or what differs between two archives: 「0003 森鴎外 武将名: 旧 →
// 新」, each text an excerpt around the first character that differs (CellExcerptAround); a
// change of the stored bytes alone says so, with the text around its start.
std::u16string DescribeChange(const TableChange& change, TableFormat format);

// The fields that differ between the records of two archives that have the same number, in
// record order, with the new archive's name: those whose texts differ, and those whose stored
// bytes alone do.
std::vector<TableChange> CompareRecords(const std::vector<RetBlock>& before,
                                        const std::vector<RetBlock>& after);
