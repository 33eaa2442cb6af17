/*
 * Clears away temporary files that interrupted saves left behind. It finds the file that a save
 * would replace, builds the temporary-name prefixes for it and its two backups, and deletes the
 * files in its folder that match one.
 */
#include "biography/desktop/LeftoverSaves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "common/desktop/Backup.h"
#include "common/desktop/FileIo.h"
#include "common/desktop/ReplaceFile.h"

void RemoveLeftoverSaves(const QString& archivePath) {
    const QString target = SaveTargetOf(archivePath);
    if (target.isEmpty()) return;
    const QString backups = BackupBaseOf(archivePath);
    const QStringList prefixes{SaveTemporaryPrefix(target),
                               SaveTemporaryPrefix(backups + QStringLiteral(".bak")),
                               SaveTemporaryPrefix(backups + QStringLiteral(".orig"))};
    const QDir folder = QFileInfo(target).absoluteDir();
    // Folders and symbolic links are left out of the listing, so neither can be removed, whatever
    // its name.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : names) {
        const auto isLeftover = [&](const QString& prefix) {
            return IsSaveTemporaryName(name, prefix);
        };
        if (std::any_of(prefixes.begin(), prefixes.end(), isLeftover))
            QFile::remove(folder.filePath(name));
    }
}
