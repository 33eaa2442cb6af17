#include "biography/desktop/ArchiveFingerprint.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>

std::optional<ArchiveFingerprint> FingerprintOf(const QString& path, const Bytes& bytes) {
    const QFileInfo info(path);
    if (!info.exists()) return std::nullopt;
    return ArchiveFingerprint{info.size(), info.lastModified().toMSecsSinceEpoch(),
                              qHashBits(bytes.data(), bytes.size())};
}

std::optional<Bytes> ReadIfThere(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return Bytes(content.begin(), content.end());
}
