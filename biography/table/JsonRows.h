#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "biography/table/TableRows.h"

// The rows of a JSON table: an array of objects, one per row, their texts kept in texts.
void ReadJsonRows(std::string_view file, NumberRegister& numbers, std::vector<TableRow>& out,
                  std::list<std::u16string>& texts);

// Refuses a JSON file that the parser stopped in at position, after lastToken, at its line: a
// number too large for the parser to read (error 406) is named, anything else is told as a
// malformed file.
[[noreturn]] void RefuseJsonSyntax(std::string_view file, std::size_t position,
                                   const std::string& lastToken, int error);
