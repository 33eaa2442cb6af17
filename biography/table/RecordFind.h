#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "biography/RetBlock.h"
#include "biography/table/TableColumn.h"

// A field of a record that holds a text, as the name list's search finds it.
struct FoundText {
    int number = 0;
    std::u16string name;
    TableColumn column = TableColumn::Name;
    std::u16string excerpt;  // about 40 characters around the first place found, … where cut
};
// Every text field of the blocks' records that holds text, as the name list's search compares
// them (letter case and width folded), in record and column order.
std::vector<FoundText> FindInRecords(const std::vector<RetBlock>& blocks, std::u16string_view text);
