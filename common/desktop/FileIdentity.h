#pragma once

#include <sys/stat.h>

#include <QString>
#include <cstdint>
#include <optional>

// What tells, from one look at the file system, whether the file at a name is still the very
// one seen before: its device and inode (a save that replaces the file gives it a new one), its
// size and the time of its last change of content, to the nanosecond. Renaming the file leaves
// it the same. Cheap enough to be checked at the rename of a save.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;

    bool operator==(const FileIdentity&) const = default;
};

// The identity of the file at path, links followed; nullopt when there is none.
std::optional<FileIdentity> IdentityOf(const QString& path);
FileIdentity IdentityFromStat(const struct stat& file);
