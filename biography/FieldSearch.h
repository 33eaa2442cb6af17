#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "biography/RetBlock.h"

// The fields of a record in the order a search of every field walks them.
enum class SearchField { Name = 0, Furigana = 1, BirthYear = 2, Biography = 3 };

// A place in the records' text: a record's line, one of its fields and a span of that field's
// text. start is -1 for the place before a field's first character.
struct FieldPlace {
    int row = 0;
    SearchField field = SearchField::Name;
    std::ptrdiff_t start = -1;
    std::size_t length = 0;
    friend bool operator==(const FieldPlace&, const FieldPlace&) = default;
};

// The next place after from (forward) or the last one before it (backward) where a field holds
// text, compared as the name list's search compares names (letter case and width forms folded),
// walking every field of every record and wrapping around once, back to from itself; nullopt
// when no field holds it or text is empty. The span is the text as it stands in the field.
std::optional<FieldPlace> FindInFields(const std::vector<RetBlock>& blocks,
                                       std::u16string_view text, const FieldPlace& from,
                                       bool forward);
