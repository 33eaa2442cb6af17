/*
 * Checks the file arguments of table verbs; each check shows its own refusal, so the caller only
 * has to stop on nullopt or true.
 */
#include "tools/TableVerbs.h"

#include "common/ConsolePlatform.h"
#include "common/FileIo.h"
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

bool RefuseOutputOverInput(const QString& out, const QString& in, const QString& inWords) {
    if (!IsSameFile(out, in)) return false;
    const ConcernedFile concerned(out);
    // Both values go in through one arg call, which fills the placeholders in a single pass, so a
    // path containing "%2" stays as it is.
    GFnc_ShowMessage(
        QStringLiteral(
            "「%1」は%2と同じファイルです。書き出し先には別のファイルを指定してください。")
            .arg(out, inWords),
        kIconExclamation, QStringLiteral("入力エラー"));
    return true;
}
