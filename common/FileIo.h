#pragma once

#include <QString>

#include "common/Bytes.h"

// Reads a whole file. With inProgramDirectory the name is taken in the program directory,
// otherwise it is the path itself. No ordinary file there: "指定されたファイルは存在しません。"
// (icon 48, "入力エラー") and the program ends at once. An empty or unreadable file is a
// Failure to the caller.
Bytes GFnc_ReadFile(const QString& name, bool inProgramDirectory);

// Replaces a file with bytes, safely: the bytes go to a temporary file in the same directory,
// which is flushed to disk and renamed over the old file only once complete. Any failure leaves
// the old file whole and no temporary file behind, and is a Failure to the caller. A read-only
// file refuses the save.
void GSub_SaveFile(const Bytes& bytes, const QString& name, bool inProgramDirectory);
