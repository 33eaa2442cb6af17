#include "biography/ArchiveFingerprint.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

std::optional<ArchiveFingerprint> FingerprintOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Blake2b_256);
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError) return std::nullopt;
    const QFileInfo info(file);
    return ArchiveFingerprint{info.size(), info.lastModified().toMSecsSinceEpoch(), hash.result()};
}
