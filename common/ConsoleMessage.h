#pragma once

#include <string>
#include <string_view>

// A message of the command line as one line on standard error: 「TITLE: ファイル: PATH: LINES」,
// the prompt's lines (split at LF and CR LF, empty ones left out) joined by spaces, the path of
// the concerned file unless it is empty or the prompt names it itself, and a line break.
std::u16string ConsoleMessageLine(std::u16string_view title, std::u16string_view prompt,
                                  std::u16string_view concernedFile);
