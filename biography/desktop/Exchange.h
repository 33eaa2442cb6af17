#pragma once

#include <QString>
#include <optional>

#include "common/Notice.h"

// Reads one record from the exchange file at path and has the session put it over the selected
// record, as one step of its history; gives the session's notice of completion. A file that is not
// a valid record (or cannot be read) shows "入力ファイルが不正です。" (16, "入力エラー") and gives
// none with the record unchanged; a file that has vanished shows "指定されたファイルは存在しませ
// ん。" (48, "入力エラー") and gives none.
std::optional<Notice> GSub_ImportDetail(const QString& path);

// Writes the selected record, as the session exports it, into NAME.qdx in the program directory
// (the asterisk of a special surname dropped); gives the session's notice of completion. A name
// that is not one plain file name, or a write that fails, raises a Failure whose description says
// so in Japanese; nothing is written then.
Notice GSub_ExportDetail();
