#pragma once

#include <QString>
#include <cstddef>
#include <optional>

#include "common/Bytes.h"

// What tells one state of an archive file from another: its size, its modification time and a
// hash of its bytes. Any difference means that the file was written since. Fingerprints are
// compared only within one run, and nobody gains by forging one, so the hash is Qt's fast one.
struct ArchiveFingerprint {
    qint64 size = 0;
    qint64 modifiedMs = 0;
    std::size_t hash = 0;

    bool operator==(const ArchiveFingerprint&) const = default;
};

// The fingerprint of the file at path, links followed, that holds bytes: its size and time as
// they are now, the hash of bytes; nullopt when there is no file there.
std::optional<ArchiveFingerprint> FingerprintOf(const QString& path, const Bytes& bytes);

// The bytes of the file at path, links followed; nullopt when there is no file there or it
// cannot be read.
std::optional<Bytes> ReadIfThere(const QString& path);
