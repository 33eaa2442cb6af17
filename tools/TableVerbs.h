#pragma once

#include <QString>
#include <optional>

#include "biography/RecordTable.h"

// The table format that a file argument of export or import names; for any other name it shows
// the refusal (48, "入力エラー") and gives nullopt.
std::optional<TableFormat> TableFormatArgument(const QString& path);

// Whether out is the same file as in, through links or not, which a verb must not write over;
// when it is, shows 「OUT」はinWordsと同じファイルです。 and that another file is needed (48,
// "入力エラー"), after the name line of out.
bool RefuseOutputOverInput(const QString& out, const QString& in, const QString& inWords);
