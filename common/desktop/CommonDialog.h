#pragma once

#include <QString>

// Lets the user choose one existing ordinary file with the file-open dialog, shown again after
// an invalid name or a choice that is not an existing ordinary file ("指定されたファイルは存在
// しません。", 48, "ファイル選択"). filter is "description|pattern|…"; a path holding a separator
// opens the dialog in its directory. True with the chosen full path in path; false when the user
// cancelled (nothing shown) or the dialog failed (its description shown, 48, "ファイル選択").
bool GFnc_LoadCommonDialog(QString& path, const QString& filter);
