/*
 * Resolves the file a save would replace, then removes matching temporary files beside it.
 */
#include "biography/LeftoverSaves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/FileIo.h"
#include "common/ProgramDirectory.h"
#include "common/ReplaceFile.h"

void RemoveLeftoverSaves() {
    const QString target = SaveTargetOf(PathInProgramDirectory(QStringLiteral("bfile.qdt")));
    if (target.isEmpty()) return;
    const QString prefix = SaveTemporaryPrefix(target);
    const QDir folder = QFileInfo(target).absoluteDir();
    // Hidden lets names with a leading dot be listed.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : names) {
        // The result is ignored, so one failed removal does not stop the others.
        if (IsSaveTemporaryName(name, prefix)) QFile::remove(folder.filePath(name));
    }
}
