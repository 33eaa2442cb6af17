#pragma once

#include <string>
#include <string_view>

// The text of a CSV or TSV file: UTF-16 after its byte-order mark ("Unicode text"); UTF-8 after
// its byte-order mark or when its header row is valid UTF-8; else code page 932. UTF-8 or UTF-16
// that does not decode is refused (InputRefused), UTF-8 at the row and column of its first
// invalid byte and with that byte's offset.
std::u16string DecodeTableText(std::string_view bytes);

// The separator of a table's text: a tab when its header row holds one, else a comma.
char16_t TableSeparator(std::u16string_view text);
