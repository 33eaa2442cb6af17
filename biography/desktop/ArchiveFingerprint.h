#pragma once

#include <QString>
#include <cstddef>
#include <optional>

#include "common/Bytes.h"

// What tells one content of an archive file from another: its size and a hash of its bytes. A
// file only touched keeps its fingerprint: nothing is lost by replacing it. Fingerprints are
// compared only within one run, and nobody gains by forging one, so the hash is Qt's fast one.
struct ArchiveFingerprint {
    std::size_t size = 0;
    std::size_t hash = 0;

    bool operator==(const ArchiveFingerprint&) const = default;
};

// The fingerprint of a file that holds bytes.
ArchiveFingerprint FingerprintOf(const Bytes& bytes);

// The bytes of the file at path, links followed; nullopt when there is no file there or it
// cannot be read.
std::optional<Bytes> ReadIfThere(const QString& path);
