#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "biography/clsLS11.h"
#include "common/ConsolePlatform.h"
#include "common/Failure.h"
#include "common/FileIo.h"
#include "common/MessageBox.h"
#include "tools/ArchiveVerbs.h"
#include "tools/ConsoleOutput.h"

namespace {

// Four digits at least, more when there are more entries, so that name order is entry order.
QString EntryFileName(std::size_t index, std::size_t count) {
    const int width = std::max<int>(4, static_cast<int>(QString::number(count - 1).size()));
    return QStringLiteral("%1.bin").arg(index, width, 10, QLatin1Char('0'));
}

// Whether anything, even a dangling link, stands at path.
bool Occupied(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

}  // namespace

// Decodes the whole archive before writing anything. A folder that already holds anything is
// refused unless --force is given; a failure removes the files that this run created, and only
// those.
int RunUnpack(const QStringList& arguments) {
    const QString& target = arguments[1];
    const bool force = arguments.contains(QStringLiteral("--force"));
    EntryList entries;
    {
        const ConcernedFile concerned(arguments[0]);
        clsLS11 codec;
        entries = codec.DecodeLS11(GFnc_ReadFile(arguments[0], false));
    }

    const ConcernedFile concerned(target);
    const QDir directory(target);
    if (!force && directory.exists() &&
        !directory.isEmpty(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        GFnc_ShowMessage(QStringLiteral("フォルダー「%1」にはすでにファイルがあります。"
                                        "上書きしてよければ --force を付けてください。")
                             .arg(target),
                         kIconExclamation, QStringLiteral("入力エラー"));
        return 1;
    }
    if (!directory.mkpath(QStringLiteral(".")))
        RaiseFileFailure(QStringLiteral("フォルダー「%1」を作成できませんでした。").arg(target));
    QStringList created;
    try {
        for (std::size_t k = 0; k < entries.size(); ++k) {
            const QString path = directory.filePath(EntryFileName(k, entries.size()));
            const ConcernedFile entryFile(path);
            const bool existed = Occupied(path);
            GSub_SaveFile(entries[k], path, false);
            if (!existed) created << path;
        }
    } catch (...) {
        for (const QString& path : created) QFile::remove(path);
        throw;
    }
    PrintLine(
        QStringLiteral("%1 エントリを %2 に書き出しました。").arg(entries.size()).arg(target));
    return 0;
}
