#pragma once

#include <QString>
#include <string_view>

#include "common/Notice.h"

// The whole archive as a table, beside the archive and back, for the window.

// Writes every record, as the session exports it in format ("csv", "tsv" or "json"), to
// bfile.FORMAT in the program directory; a table already there that differs is kept as
// bfile.FORMAT.bak first (the user may have edited it). Gives the session's notice of
// completion, which then names the kept table too. A write that fails raises its Failure;
// nothing is replaced then.
Notice GSub_ExportTable(std::u16string_view format);

// Reads the table at path and has the session take it back as one step of its history (the
// format told by the file's name), a patch by the three-way merge: first the session's preview of
// every change is asked (Yes or No, No the default; for a patch with conflicts Yes keeps the
// archive's values there, No takes the patch's, Cancel, the default, changes nothing). Gives the
// session's notice: its refusals (nothing changed) or its completion, none when the import was
// declined. A file that is not there: "指定されたファイルは存在しません。" (48, "入力エラー"); one
// that cannot be read raises its Failure.
Notice GSub_ImportTable(const QString& path);

// Whether the file at path is named as a table that GSub_ImportTable reads.
bool IsTablePath(const QString& path);
