#include "biography/LeftoverSaves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <exception>

#include "codec/Ls11Decoder.h"
#include "common/AvailableMemory.h"
#include "common/FileIo.h"
#include "common/ProgramDirectory.h"
#include "common/ReplaceFile.h"

namespace {

bool HoldsWholeArchive(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray content = file.readAll();
    if (content.isEmpty()) return false;
    try {
        ls11::Decode(Bytes(content.begin(), content.end()), {.memoryLimit = AvailableMemory()});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

void RemoveLeftoverSaves() {
    const QString target = SaveTargetOf(PathInProgramDirectory(QStringLiteral("bfile.qdt")));
    if (target.isEmpty()) return;
    const QFileInfo archive(target);
    const QDir folder = archive.absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : names) {
        if (IsSaveTemporaryName(name, archive.fileName()) &&
            HoldsWholeArchive(folder.filePath(name)))
            QFile::remove(folder.filePath(name));
    }
}
