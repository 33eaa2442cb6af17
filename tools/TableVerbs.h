#pragma once

#include <QString>
#include <optional>

#include "biography/RecordTable.h"

// The table format that a file argument of export or import names; for any other name it shows
// the refusal (48, "入力エラー") and gives nullopt.
std::optional<TableFormat> TableFormatArgument(const QString& path);
