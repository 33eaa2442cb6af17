#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "biography/table/TableRows.h"

// The rows of a JSON table: an array of objects, one per row, their texts kept in texts.
void ReadJsonRows(std::string_view file, NumberRegister& numbers, std::vector<TableRow>& out,
                  std::list<std::u16string>& texts);
