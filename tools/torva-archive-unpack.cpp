#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "biography/desktop/Archive.h"
#include "common/Failure.h"
#include "common/MessageTitles.h"
#include "common/desktop/ConsolePlatform.h"
#include "common/desktop/FileIo.h"
#include "common/desktop/MessageBox.h"
#include "common/desktop/QtText.h"
#include "tools/ArchiveVerbs.h"
#include "tools/VerbOutput.h"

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

// The folders that creating the folder at path creates, deepest first: path and each of its
// parents that does not exist yet.
QStringList MissingFolders(const QString& path) {
    QStringList missing;
    for (QString folder = QDir(path).absolutePath(); !Occupied(folder);
         folder = QFileInfo(folder).path())
        missing << folder;
    return missing;
}

}  // namespace

// Decodes the whole archive before writing anything. A folder that already holds anything is
// refused unless --force is given, and so is a link at the name of any entry, before the first
// entry is written: an entry is never written through a link. A failure removes the files and
// folders that this run created, and only those.
int RunUnpack(const QStringList& operands, const QStringList& flags) {
    const QString& target = operands[1];
    const bool force = flags.contains(QStringLiteral("--force"));
    const EntryList entries = LoadEntriesFrom(operands[0]);

    const ConcernedFile concerned(target);
    const QDir directory(target);
    if (!force && directory.exists() &&
        !directory.isEmpty(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        GFnc_ShowMessage(QStringLiteral("フォルダー「%1」にはすでにファイルがあります。"
                                        "上書きしてよければ --force を付けてください。")
                             .arg(target),
                         kIconExclamation, ToQString(kInputErrorTitle));
        return 1;
    }
    QStringList paths;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        paths << directory.filePath(EntryFileName(k, entries.size()));
        const ConcernedFile entryFile(paths.back());
        RefuseLinkAt(paths.back());
    }
    const QStringList createdFolders = MissingFolders(target);
    QStringList created;
    try {
        if (!directory.mkpath(QStringLiteral(".")))
            RaiseFileFailure(QStringLiteral("フォルダー「%1」を作成できませんでした。")
                                 .arg(target)
                                 .toStdU16String());
        for (std::size_t k = 0; k < entries.size(); ++k) {
            const QString& path = paths[static_cast<qsizetype>(k)];
            const ConcernedFile entryFile(path);
            const bool existed = Occupied(path);
            GSub_SaveFile(entries[k], path, false, LinkAtName::Refuse);
            if (!existed) created << path;
        }
    } catch (...) {
        for (const QString& path : created) QFile::remove(path);
        for (const QString& folder : createdFolders) QDir().rmdir(folder);
        throw;
    }
    PrintLine(
        QStringLiteral("%1 エントリを %2 に書き出しました。").arg(entries.size()).arg(target));
    return 0;
}
