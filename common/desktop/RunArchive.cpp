#include "common/desktop/RunArchive.h"

#include <QDir>
#include <QFileInfo>

#include "common/desktop/ProgramDirectory.h"

namespace {
QString namedArchive;

QString DefaultArchivePath() {
    return QFileInfo(PathInProgramDirectory(QStringLiteral("bfile.qdt"))).absoluteFilePath();
}
}  // namespace

QString RunArchivePath() {
    return namedArchive.isEmpty() ? PathInProgramDirectory(QStringLiteral("bfile.qdt"))
                                  : namedArchive;
}

QString RunArchiveFolder() {
    return QFileInfo(RunArchivePath()).absolutePath();
}

QString PathInArchiveFolder(const QString& name) {
    return QDir(RunArchiveFolder()).filePath(name);
}

bool RunArchiveIsDefault() {
    return namedArchive.isEmpty() || namedArchive == DefaultArchivePath();
}

void SetRunArchivePath(const QString& path) {
    namedArchive = path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
