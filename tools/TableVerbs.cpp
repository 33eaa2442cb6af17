#include "tools/TableVerbs.h"

#include "common/MessageBox.h"

std::optional<TableFormat> TableFormatArgument(const QString& path) {
    const std::optional<TableFormat> format = TableFormatOfPath(path);
    if (!format)
        GFnc_ShowMessage(
            QStringLiteral("「%1」の形式がわかりません。名前を .csv か .json で終えてください。")
                .arg(path),
            kIconExclamation, QStringLiteral("入力エラー"));
    return format;
}
