#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdio>
#include <optional>

#include "biography/table/TableFormat.h"

// What the verbs print besides the platform's messages.

// Writes text to the stream as UTF-8, with its control characters and direction marks but for its
// line breaks shown as escapes (EscapeControlCharactersKeepingLineBreaks): whatever a file or an
// argument holds reaches the terminal as plain characters.
void PrintText(const QString& text, std::FILE* to = stdout);

// The one line a verb prints on success.
void PrintLine(const QString& line);

// The one line of a verb that saved an archive of blocks to path.
QString SavedBlocksLine(std::size_t blocks, const QString& path);
void PrintSavedBlocks(std::size_t blocks, const QString& path);

// The table format that a file argument of export or import names (TableFormatOfPath, or
// ReadTableFormatOfPath for a table that is read); for any other name it shows the refusal (48,
// "入力エラー") and gives nullopt.
std::optional<TableFormat> TableFormatArgument(const QString& path, TableUse use);

// Whether out is the same file as in, through links or not, which a verb must not write over;
// when it is, shows 「OUT」はinWordsと同じファイルです。 and that another file is needed (48,
// "入力エラー"), after the name line of out.
bool RefuseOutputOverInput(const QString& out, const QString& in, const QString& inWords);

// Whether one of the paths is a folder where a file is needed; for the first that is, shows
// 「PATH」はフォルダーです。 and that a file is needed (48, "入力エラー").
bool RefuseFolders(const QStringList& paths);
