/*
 * Finds the program's directory from an override or the executable's own place, and builds paths
 * in it. The override is looked at on each call, so setting it to empty brings the executable's
 * directory back.
 */
#include "common/desktop/ProgramDirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString overriddenDirectory;

QString ExecutableDirectory() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}
}  // namespace

QString ProgramDirectory() {
    // Worked out once, at the first call, even while an override is set.
    static const QString executableDirectory = ExecutableDirectory();
    return overriddenDirectory.isEmpty() ? executableDirectory : overriddenDirectory;
}

void SetProgramDirectory(const QString& directory) {
    overriddenDirectory = directory;
}

QString PathInProgramDirectory(const QString& name) {
    const QString directory = ProgramDirectory();
    // For "/" and "a" this gives "/a", not "//a".
    return directory.endsWith(QLatin1Char('/')) ? directory + name
                                                : directory + QLatin1Char('/') + name;
}
