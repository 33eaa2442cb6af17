#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "biography/RetRecord.h"
#include "biography/table/TableColumn.h"

// What a table may not put into a record, whether it gives whole records or a patch's cells.

// Why a new text cannot go into a field of a text column, if it cannot: a name that is empty or
// only spaces (the window never stores one either), a control character in a name, or a
// character that code page 932 cannot store.
std::optional<std::u16string> NewTextRefusal(std::u16string_view text, TableColumn column);

// The first text column of an edited record whose stored bytes would not read back as texts (in
// the order of kTextColumns) has it, if any: a text that holds its field's terminator, or
// private-use bytes that join the character after them.
std::optional<TableColumn> ColumnThatReadsBackOtherwise(
    const RetRecord& record, const std::array<std::u16string_view, kTextColumns.size()>& texts);

// Why a text is refused when ColumnThatReadsBackOtherwise finds it.
inline constexpr std::u16string_view kReadsBackOtherwise =
    u"保存すると別の文字として読み戻される並びがあります（区切りの制御文字など）。";
