#pragma once

#include <optional>
#include <string>
#include <string_view>

// A message box taller than the screen cannot be read. A message of many lines (the lines of a
// table's preview, say) is shown as its first lines, a line that tells how many lines are left
// out and where they are (restPlace, such as 「詳細を表示」に), a blank line and the message's last
// paragraph, its question. nullopt for a message short enough to be shown whole.
std::optional<std::u16string> ShortenedMessage(std::u16string_view text,
                                               std::u16string_view restPlace);
