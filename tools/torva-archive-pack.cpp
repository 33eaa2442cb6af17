#include <QDir>
#include <algorithm>

#include "codec/clsLS11.h"
#include "common/FileIo.h"
#include "common/MessageBox.h"
#include "common/Platform.h"
#include "tools/ArchiveVerbs.h"

// Reads every .bin file of the directory in name order (plain code-unit order, whatever the
// locale) and writes the encoded archive only once it is complete.
int RunPack(const QStringList& arguments) {
    const QDir directory(arguments[0]);
    QStringList names = directory.entryList({QStringLiteral("*.bin")}, QDir::Files, QDir::NoSort);
    std::sort(names.begin(), names.end());
    if (names.isEmpty()) {
        GFnc_ShowMessage(
            QStringLiteral("フォルダ「%1」に .bin ファイルがありません。").arg(arguments[0]),
            kIconExclamation, QStringLiteral("入力エラー"));
        EndProgramAtOnce();
    }
    EntryList entries;
    entries.reserve(static_cast<std::size_t>(names.size()));
    for (const QString& name : names)
        entries.push_back(GFnc_ReadFile(directory.filePath(name), false));
    clsLS11 codec;
    GSub_SaveFile(codec.EncodeLS11(entries), arguments[1], false);
    return 0;
}
