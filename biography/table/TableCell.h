#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The cells of a record table: a stored text shows each CR as the symbol ␍ in its cell, so that
// a spreadsheet keeps it.

// A cell's text as stored, the way back from ShowCarriageReturns: line breaks stay LF, the symbol
// ␍ is a CR, and a CR LF in a cell is a line break, stored as LF.
std::u16string StoredFromCell(std::u16string_view cell);
// Whether a cell is the same as its stored text: it holds neither CR nor ␍.
bool CellIsStored(std::u16string_view cell);

// A cell quoted in a message: at most 40 characters, with … where cut, and each control
// character as its \x1B-style escape.
std::u16string CellExcerpt(std::u16string_view cell);

// About 40 characters of a field around place (15 before it), as CellExcerpt quotes them, with …
// where the field goes on at either end; a place past the end is the end.
std::u16string CellExcerptAround(std::u16string_view field, std::size_t place);

// Where two texts first differ: the length of the start they share, never inside a character
// outside the first plane.
std::size_t FirstDifference(std::u16string_view a, std::u16string_view b);
