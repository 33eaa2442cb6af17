/*
 * Keeps copies of a file before a save replaces it. keepBefore finds the file at the end of the
 * links, decides which copies are due, reads the content at most once and writes them through
 * SaveCopyOf. The caller must then save and call saved(); until that call, a further keepBefore
 * writes the .bak again.
 */
#include "common/desktop/Backup.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/BackupMessages.h"
#include "common/Failure.h"
#include "common/desktop/FileIo.h"
#include "common/desktop/QtText.h"

namespace {

const QString kNothingSaved = ToQString(kNothingSavedWithoutBackup);

// Whether anything, even a dangling link, stands at path.
bool Taken(const QString& path) {
    struct stat existing {};
    // lstat does not follow links, so a dangling link at the .orig name also counts as taken.
    return ::lstat(QFile::encodeName(path).constData(), &existing) == 0;
}

[[noreturn]] void RaiseNothingSaved(const QString& description) {
    RaiseFileFailure((description + QStringLiteral("\r\n") + kNothingSaved).toStdU16String());
}

Bytes ContentOf(const QString& path, const QString& backup) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) RaiseNothingSaved(CannotWriteMessage(backup));
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) RaiseNothingSaved(CannotWriteMessage(backup));
    return Bytes(content.begin(), content.end());
}

void WriteCopy(const QString& original, const Bytes& content, const QString& backup) {
    try {
        SaveCopyOf(original, content, backup);
    } catch (const Failure& failure) {
        // Raised anew so that the user reads, after the reason, that nothing was saved.
        RaiseNothingSaved(ToQString(failure.description()));
    }
}

}  // namespace

QString BackupBaseOf(const QString& path) {
    const QString target = SaveTargetOf(path);
    if (target.isEmpty()) return {};
    // Named as the user knows the archive, in the folder of the file that is replaced.
    const QFileInfo given(path);
    // If /home/bfile.qdt links to /data/game.qdt, the folders differ and the base is
    // /data/bfile.qdt; in the same folder the path stays as given.
    return QFileInfo(target).absolutePath() == given.absolutePath()
               ? path
               : QFileInfo(target).dir().filePath(given.fileName());
}

QStringList ArchiveBackups::keepBefore(const QString& path, const Bytes* content) {
    const QString target = SaveTargetOf(path);
    if (target.isEmpty() || !QFileInfo(target).isFile()) return {};
    const QString named = BackupBaseOf(path);
    QStringList due;
    if (!bakKept_) due << named + QStringLiteral(".bak");
    if (!Taken(named + QStringLiteral(".orig"))) due << named + QStringLiteral(".orig");
    if (due.isEmpty()) return {};
    // Read before any copy is written; a failed read is reported under the name of the first copy
    // due.
    const Bytes read = content ? Bytes() : ContentOf(target, due.front());
    for (const QString& backup : due) WriteCopy(target, content ? *content : read, backup);
    return due;
}

bool KeepDifferingFile(const QString& path, const Bytes& replacement) {
    if (!QFileInfo(path).isFile()) return false;
    const Bytes old = GFnc_ReadFile(path, false);
    // Equal bytes would gain nothing from a copy, and writing one would destroy an older .bak.
    if (old == replacement) return false;
    SaveCopyOf(path, old, path + QStringLiteral(".bak"));
    return true;
}
