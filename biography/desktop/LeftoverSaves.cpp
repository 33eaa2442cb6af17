#include "biography/desktop/LeftoverSaves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/desktop/FileIo.h"
#include "common/desktop/ProgramDirectory.h"
#include "common/desktop/ReplaceFile.h"

void RemoveLeftoverSaves() {
    const QString target = SaveTargetOf(PathInProgramDirectory(QStringLiteral("bfile.qdt")));
    if (target.isEmpty()) return;
    const QString prefix = SaveTemporaryPrefix(target);
    const QDir folder = QFileInfo(target).absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : names) {
        if (IsSaveTemporaryName(name, prefix)) QFile::remove(folder.filePath(name));
    }
}
