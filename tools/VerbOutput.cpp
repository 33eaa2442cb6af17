/*
 * Puts a verb's text on a standard stream and makes the argument checks that verbs share. Lines
 * pass through PrintLine to PrintText, the one place here where text is escaped and encoded. The
 * checks show their own message and report only the outcome, so a caller just returns its own
 * status.
 */
#include "tools/VerbOutput.h"

#include <QFileInfo>

#include "biography/RetBlock.h"
#include "common/EscapedText.h"
#include "common/MessageTitles.h"
#include "common/desktop/ConsolePlatform.h"
#include "common/desktop/FileIo.h"
#include "common/desktop/MessageBox.h"
#include "common/desktop/QtText.h"

void PrintText(const QString& text, std::FILE* to) {
    const QByteArray utf8 =
        ToQString(EscapeControlCharactersKeepingLineBreaks(ViewOf(text))).toUtf8();
    std::fwrite(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), to);
}

void PrintLine(const QString& line) {
    // The break is added before escaping and survives it, because PrintText keeps line breaks.
    PrintText(line + QLatin1Char('\n'));
}

QString SavedBlocksLine(std::size_t blocks, const QString& path) {
    // The path is filled in last, so a "%1" within a file name is not taken for a placeholder.
    return QStringLiteral("%1 ブロック (%2 件) を %3 に保存しました。")
        .arg(blocks)
        .arg(blocks * kSlotsPerBlock)
        .arg(path);
}

void PrintSavedBlocks(std::size_t blocks, const QString& path) {
    PrintLine(SavedBlocksLine(blocks, path));
}

std::optional<TableFormat> TableFormatArgument(const QString& path, TableUse use) {
    const bool read = use == TableUse::Read;
    const std::optional<TableFormat> format =
        read ? ReadTableFormatOfPath(ViewOf(path)) : TableFormatOfPath(ViewOf(path));
    if (!format)
        GFnc_ShowMessage(ToQString(UnknownTableFormatMessage(ViewOf(path), use)), kIconExclamation,
                         ToQString(kInputErrorTitle));
    return format;
}

bool RefuseOutputOverInput(const QString& out, const QString& in, const QString& inWords) {
    if (!IsSameFile(out, in)) return false;
    const ConcernedFile concerned(out);
    // Both values go into one arg call, which replaces them in a single pass: a "%2" in the name
    // of out stays as it is.
    GFnc_ShowMessage(
        QStringLiteral(
            "「%1」は%2と同じファイルです。書き出し先には別のファイルを指定してください。")
            .arg(out, inWords),
        kIconExclamation, ToQString(kInputErrorTitle));
    return true;
}

bool RefuseFolders(const QStringList& paths) {
    for (const QString& path : paths) {
        // A path that does not exist is no folder either, so it passes here and is left to the
        // later load.
        if (!QFileInfo(path).isDir()) continue;
        GFnc_ShowMessage(
            QStringLiteral("「%1」はフォルダーです。ファイルを指定してください。").arg(path),
            kIconExclamation, ToQString(kInputErrorTitle));
        return true;
    }
    return false;
}
