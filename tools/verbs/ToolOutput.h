#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "biography/table/TableFormat.h"
#include "common/Notice.h"
#include "tools/verbs/ToolHost.h"

// What the verbs print besides the messages, and the refusals several verbs share.

// Writes text to the stream with its control characters and direction marks but for its line
// breaks shown as escapes (EscapeControlCharactersKeepingLineBreaks): whatever a file or an
// argument holds reaches the terminal as plain characters.
void PrintText(Tool& tool, std::u16string_view text, ToolStream to = ToolStream::Output);

// The one line a verb prints on success.
void PrintLine(Tool& tool, std::u16string_view line);

// The one line of a verb that saved an archive of blocks to path.
std::u16string SavedBlocksLine(std::size_t blocks, std::u16string_view path);

// Ends the program at once with the failure status (ToolConsole::endAtOnce).
[[noreturn]] void EndAtOnce(Tool& tool);

// A notice of the core as a message (a notice without words shows nothing).
void ShowNotice(Tool& tool, const Notice& notice);
// A message of what the user can mend (48, "入力エラー").
void ShowInputError(Tool& tool, std::u16string_view message);

// The table format that a file argument of export or import names (TableFormatOfPath, or
// ReadTableFormatOfPath for a table that is read); for any other name it shows the refusal (48,
// "入力エラー") and gives nullopt.
std::optional<TableFormat> TableFormatArgument(Tool& tool, std::u16string_view path, TableUse use);

// Whether out is the same file as in, which a verb must not write over; when it is, shows
// 「OUT」はinWordsと同じファイルです。 and that another file is needed (48, "入力エラー"), with
// out as the concerned file.
bool RefuseOutputOverInput(Tool& tool, const std::u16string& out, const std::u16string& in,
                           std::u16string_view inWords);

// Whether one of the paths is a folder where a file is needed; for the first that is, shows
// 「PATH」はフォルダーです。 and that a file is needed (48, "入力エラー").
bool RefuseFolders(Tool& tool, const std::vector<std::u16string>& paths);
