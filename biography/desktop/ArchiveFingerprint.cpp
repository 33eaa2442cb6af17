#include "biography/desktop/ArchiveFingerprint.h"

#include <QFile>
#include <QHash>

ArchiveFingerprint FingerprintOf(const Bytes& bytes) {
    return {bytes.size(), qHashBits(bytes.data(), bytes.size())};
}

std::optional<Bytes> ReadIfThere(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return Bytes(content.begin(), content.end());
}
