/*
 * Reduces a file to its size, modification time and a hash of all its bytes, or to nullopt when it
 * cannot be opened or reading it reports an error.
 */
#include "biography/ArchiveFingerprint.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>

std::optional<ArchiveFingerprint> FingerprintOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    const QFileInfo info(file);
    return ArchiveFingerprint{info.size(), info.lastModified().toMSecsSinceEpoch(),
                              qHashBits(bytes.constData(), static_cast<std::size_t>(bytes.size()))};
}
