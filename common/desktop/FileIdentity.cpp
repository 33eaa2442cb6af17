/*
 * Reduces a stat result to a few integers that can be compared as a whole.
 */
#include "common/desktop/FileIdentity.h"

#include <QFile>

FileIdentity IdentityFromStat(const struct stat& file) {
    // A time of 2 s and 5 ns becomes 2000000005; seconds are widened to 64 bits before the
    // multiplication.
    return FileIdentity{
        static_cast<std::uint64_t>(file.st_dev), static_cast<std::uint64_t>(file.st_ino),
        static_cast<std::int64_t>(file.st_size),
        static_cast<std::int64_t>(file.st_mtim.tv_sec) * 1'000'000'000 + file.st_mtim.tv_nsec};
}

std::optional<FileIdentity> IdentityOf(const QString& path) {
    struct stat file {};
    if (::stat(QFile::encodeName(path).constData(), &file) != 0) return std::nullopt;
    return IdentityFromStat(file);
}
