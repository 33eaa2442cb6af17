#pragma once

#include <QString>

// Reads one record from the exchange file at path and puts it over the selected record.
// A file that is not a valid record (or cannot be read) shows "入力ファイルが不正です。"
// (16, "入力エラー") and gives false with the record unchanged; a file that has vanished shows
// "指定されたファイルは存在しません。" (48, "入力エラー") and gives false.
bool GSub_ImportDetail(const QString& path);

// Writes the selected record into NAME.qdx in the program directory (the asterisk of a special
// surname dropped). A name that is not one plain file name, or a write that fails, raises a
// Failure whose description says so in Japanese; nothing is written then.
void GSub_ExportDetail();
