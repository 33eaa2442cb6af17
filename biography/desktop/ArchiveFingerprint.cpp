#include "biography/desktop/ArchiveFingerprint.h"

#include <QFile>
#include <QHash>

// Any seed but 0: with one, Qt hashes with the processor's AES instructions where it has them,
// several times as fast as the SipHash that it takes without.
constexpr std::size_t kSeed = 1;

ArchiveFingerprint FingerprintOf(const Bytes& bytes) {
    return {bytes.size(), qHashBits(bytes.data(), bytes.size(), kSeed)};
}

std::optional<Bytes> ReadIfThere(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return Bytes(content.begin(), content.end());
}
