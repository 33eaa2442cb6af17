/*
 * Holds the run's archive path in one variable, where empty means the default. The other paths are
 * derived from it at each call, so they follow a later change.
 */
#include "common/desktop/RunArchive.h"

#include <QDir>
#include <QFileInfo>

#include "common/desktop/ProgramDirectory.h"

namespace {
QString namedArchive;

QString DefaultArchivePath() {
    return PathInProgramDirectory(QStringLiteral("bfile.qdt"));
}
}  // namespace

QString RunArchivePath() {
    return namedArchive.isEmpty() ? DefaultArchivePath() : namedArchive;
}

QString RunArchiveFolder() {
    return QFileInfo(RunArchivePath()).absolutePath();
}

QString PathInArchiveFolder(const QString& name) {
    return QDir(RunArchiveFolder()).filePath(name);
}

bool RunArchiveIsDefault() {
    return namedArchive.isEmpty() ||
           namedArchive == QFileInfo(DefaultArchivePath()).absoluteFilePath();
}

void SetRunArchivePath(const QString& path) {
    // Made absolute now, so a later change of working directory cannot move it, and cleaned so
    // that RunArchiveIsDefault can compare plain text.
    namedArchive = path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
