#include "common/desktop/ReplaceFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__linux__)
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <optional>
#include <utility>

#include "common/desktop/FileIdentity.h"
#include "common/desktop/FileIoTesting.h"

namespace {

const QString kTemporaryMark = QStringLiteral(".torva-tmp-");
constexpr int kRandomLetters = 12;
constexpr int kNameAttempts = 100;

SaveHooks& Hooks() {
    static SaveHooks hooks;
    return hooks;
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

private:
    int fd_;
};

bool IsTemporaryLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

QString RandomLetters() {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString letters;
    for (int i = 0; i < kRandomLetters; ++i)
        letters += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(62)]);
    return letters;
}

QString TemporaryPrefix(const QString& target, long longestName) {
    const qsizetype longest = longestName > 0 ? longestName : NAME_MAX;
    QString name = target;
    const auto prefix = [&] { return QLatin1Char('.') + name + kTemporaryMark; };
    while (!name.isEmpty() && QFile::encodeName(prefix()).size() + kRandomLetters > longest)
        name.chop(1);
    return prefix();
}

bool FolderKeepsNamesOf(int folder) {
    if (Hooks().folderKeepsNames) return Hooks().folderKeepsNames(folder);
#if defined(__linux__)
    int flags = 0;
    if (::ioctl(folder, FS_IOC_GETFLAGS, &flags) != 0) return false;
    return (flags & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0;
#else
    return false;
#endif
}

int RenameInFolder(int folder, const QByteArray& from, const QByteArray& to) {
    if (Hooks().rename) return Hooks().rename(folder, from.constData(), to.constData());
    return ::renameat(folder, from.constData(), folder, to.constData());
}

QByteArray TemporaryName(const QString& prefix) {
    return QFile::encodeName(prefix + RandomLetters());
}

// A new empty file of the folder under a temporary name, which it returns in name. A link or
// anything else already at the name is never opened: another name is tried.
int CreateTemporary(int folder, const QString& prefix, mode_t mode, QByteArray& name) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        name = TemporaryName(prefix);
        const int fd = ::openat(folder, name.constData(),
                                O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Renames the still empty temporary file to a second temporary name, which proves before any
// byte is written that the folder lets its files be renamed and so replaced.
bool RenameProbe(int folder, const QString& prefix, QByteArray& name) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QByteArray second = TemporaryName(prefix);
        struct stat taken {};
        if (::fstatat(folder, second.constData(), &taken, AT_SYMLINK_NOFOLLOW) == 0) continue;
        if (RenameInFolder(folder, name, second) != 0) return false;
        name = second;
        return true;
    }
    return false;
}

bool WriteAll(int fd, const Bytes& bytes) {
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        return false;
    const char* data = reinterpret_cast<const char*>(bytes.data());
    const auto size = static_cast<qint64>(bytes.size());
    qint64 done = 0;
    while (done < size) {
        const qint64 written = Hooks().write ? Hooks().write(file, data + done, size - done)
                                             : file.write(data + done, size - done);
        if (written <= 0) return false;
        done += written;
    }
    return file.flush() && ::fsync(fd) == 0;
}

// The permissions of the ordinary file at path, if there is one.
std::optional<mode_t> PermissionsOf(const QString& path) {
    struct stat existing {};
    if (::lstat(QFile::encodeName(path).constData(), &existing) != 0 || !S_ISREG(existing.st_mode))
        return std::nullopt;
    return existing.st_mode & 07777;
}

// Writes the bytes into a new file of the folder under a temporary name, which it returns in
// name; on false no such file is left behind.
bool WriteTemporary(int folder, const QString& prefix, const Bytes& bytes,
                    std::optional<mode_t> keptMode, QByteArray& name) {
    const Descriptor temporary(CreateTemporary(folder, prefix, keptMode ? 0600 : 0666, name));
    if (!temporary.valid()) return false;
    const bool written = RenameProbe(folder, prefix, name) &&
                         (!keptMode || ::fchmod(temporary.get(), *keptMode) == 0) &&
                         WriteAll(temporary.get(), bytes);
    if (!written) ::unlinkat(folder, name.constData(), 0);
    return written;
}

}  // namespace

ScopedSaveHooks::ScopedSaveHooks(SaveHooks hooks) : previous_(std::exchange(Hooks(), hooks)) {}

ScopedSaveHooks::~ScopedSaveHooks() {
    Hooks() = std::move(previous_);
}

void ResetSaveHooks() {
    Hooks() = {};
}

namespace {

// The identity of the file of the folder at name, links not followed.
std::optional<FileIdentity> IdentityIn(int folder, const QByteArray& name) {
    struct stat file {};
    if (::fstatat(folder, name.constData(), &file, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
    return IdentityFromStat(file);
}

enum class Swap { Done, Refused, Failed, Unsupported };

// Puts the temporary file at name in the place of target only if unchanged accepts the file it
// replaces, and removes what is left at name, unless the system cannot do this (Unsupported),
// which leaves the temporary file as it was. The two files change places in one step and the
// old one, now at name, is checked; a file that is not the expected one is put back. No other
// writer can then slip its file in between the check and the rename.
Swap SwapIfUnchanged(int folder, const QByteArray& name, const QByteArray& target,
                     const std::function<bool(const std::optional<FileIdentity>&)>& unchanged) {
#if defined(__linux__)
    const auto remove = [&] { ::unlinkat(folder, name.constData(), 0); };
    const std::optional<FileIdentity> ours = IdentityIn(folder, name);
    if (::renameat2(folder, name.constData(), folder, target.constData(), RENAME_EXCHANGE) == 0) {
        const bool expected = unchanged(IdentityIn(folder, name));
        if (!expected)
            ::renameat2(folder, name.constData(), folder, target.constData(), RENAME_EXCHANGE);
        // Only this save's own file, or the old one it replaced, is removed, should a third
        // writer have come in between.
        if (expected || IdentityIn(folder, name) == ours) remove();
        return expected ? Swap::Done : Swap::Refused;
    }
    const int exchangeError = errno;
    if (exchangeError == ENOENT && !IdentityIn(folder, target)) {
        // No file to replace: the name is taken only while it is still free.
        if (unchanged(std::nullopt) && ::renameat2(folder, name.constData(), folder,
                                                   target.constData(), RENAME_NOREPLACE) == 0)
            return Swap::Done;
        const bool taken = errno == EEXIST || !unchanged(std::nullopt);
        remove();
        return taken ? Swap::Refused : Swap::Failed;
    }
    if (exchangeError == EINVAL || exchangeError == ENOSYS) return Swap::Unsupported;
    remove();
    return Swap::Failed;
#else
    return Swap::Unsupported;
#endif
}

// The rename of the temporary file at name over target; for a check that the system cannot
// make part of the rename, the check comes right before it.
Replacement RenameOver(int folder, const QByteArray& name, const QByteArray& target,
                       const std::function<bool(const std::optional<FileIdentity>&)>& unchanged) {
    if (unchanged) {
        switch (SwapIfUnchanged(folder, name, target, unchanged)) {
            case Swap::Done:
                return Replacement::Done;
            case Swap::Refused:
                return Replacement::Changed;
            case Swap::Failed:
                return Replacement::Failed;
            case Swap::Unsupported:
                break;
        }
        if (!unchanged(IdentityIn(folder, target))) {
            ::unlinkat(folder, name.constData(), 0);
            return Replacement::Changed;
        }
    }
    if (RenameInFolder(folder, name, target) != 0) {
        ::unlinkat(folder, name.constData(), 0);
        return Replacement::Failed;
    }
    return Replacement::Done;
}

}  // namespace

Replacement ReplaceFileContent(
    const QString& path, const Bytes& bytes, const QString& permissionsOf,
    const std::function<bool(const std::optional<FileIdentity>&)>& unchanged) {
    const QFileInfo file(path);
    const QByteArray target = QFile::encodeName(file.fileName());
    const Descriptor folder(::open(QFile::encodeName(file.absolutePath()).constData(),
                                   O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid()) return Replacement::Failed;
    if (FolderKeepsNamesOf(folder.get())) return Replacement::FolderKeepsNames;

    const QString prefix =
        TemporaryPrefix(file.fileName(), ::fpathconf(folder.get(), _PC_NAME_MAX));
    QByteArray name;
    if (!WriteTemporary(folder.get(), prefix, bytes,
                        PermissionsOf(permissionsOf.isEmpty() ? path : permissionsOf), name))
        return Replacement::Failed;
    const Replacement renamed = RenameOver(folder.get(), name, target, unchanged);
    if (renamed != Replacement::Done) return renamed;
    const int flushed =
        Hooks().flushFolder ? Hooks().flushFolder(folder.get()) : ::fsync(folder.get());
    // EINVAL: a file system that cannot flush a folder at all, where the rename is as durable
    // as it gets.
    return flushed == 0 || errno == EINVAL ? Replacement::Done : Replacement::NotConfirmed;
}

bool FolderKeepsNames(const QString& folderPath) {
    const Descriptor folder(
        ::open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder.valid() && FolderKeepsNamesOf(folder.get());
}

QString SaveTemporaryPrefix(const QString& path) {
    const QFileInfo file(path);
    return TemporaryPrefix(
        file.fileName(),
        ::pathconf(QFile::encodeName(file.absolutePath()).constData(), _PC_NAME_MAX));
}

bool IsSaveTemporaryName(const QString& fileName, const QString& prefix) {
    if (fileName.size() != prefix.size() + kRandomLetters || !fileName.startsWith(prefix))
        return false;
    const QStringView letters = QStringView(fileName).sliced(prefix.size());
    return std::all_of(letters.begin(), letters.end(), IsTemporaryLetter);
}
