/*
 * Replaces a file by writing a complete, flushed temporary file in the same folder and renaming it
 * over the target. ReplaceFileContent opens the folder once and passes its descriptor down, so the
 * temporary file and the target stay in one folder even if its path changes meanwhile.
 * WriteTemporary tries an unnamed file first and falls back to a named one; both get their names
 * from TemporaryName. The hooks in Faults are shared by all saves and can replace the write, the
 * rename and the last flush.
 */
#include "common/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <optional>

#include "common/FileIoTesting.h"

namespace {

const QString kTemporaryMark = QStringLiteral(".torva-");
constexpr int kRandomLetters = 6;
constexpr int kNameAttempts = 100;

struct SaveFaults {
    SaveWriter write;
    SaveRename rename;
    FolderFlush flushFolder;
};

SaveFaults& Faults() {
    static SaveFaults faults;
    return faults;
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    // A copy would close the same number twice, perhaps after it had been reused for another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { reset(); }
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

private:
    int fd_;
};

// Must accept every character that RandomLetters draws from, or IsSaveTemporaryName would miss
// some temporary files.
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

// The target's name with the mark and six random letters; only the mark and the letters when
// that would be longer than the folder allows.
QByteArray TemporaryName(int folder, const QByteArray& target) {
    // fpathconf gives -1 on an error or when there is no limit, and NAME_MAX then stands in. The
    // suffix takes 13 bytes, so under a limit of 255 a target of up to 242 bytes keeps its name in
    // front.
    const long longest = ::fpathconf(folder, _PC_NAME_MAX);
    const QByteArray suffix = QFile::encodeName(kTemporaryMark + RandomLetters());
    const bool fits = target.size() + suffix.size() <= (longest > 0 ? longest : NAME_MAX);
    return fits ? target + suffix : suffix;
}

bool WriteAll(int fd, const Bytes& bytes) {
    // DontCloseHandle keeps the descriptor open when this QFile is destroyed: LinkUnnamed may
    // still need it, and the caller's Descriptor closes it.
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        return false;
    const char* data = reinterpret_cast<const char*>(bytes.data());
    const auto size = static_cast<qint64>(bytes.size());
    qint64 done = 0;
    while (done < size) {
        const qint64 written = Faults().write ? Faults().write(file, data + done, size - done)
                                              : file.write(data + done, size - done);
        if (written <= 0) return false;
        done += written;
    }
    return file.flush() && ::fsync(fd) == 0;
}

// An unnamed file in the folder, which vanishes by itself if the program stops before it is
// linked; -1 where the file system has no such files.
int OpenUnnamed(int folder, mode_t mode) {
    return ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
}

// Gives the unnamed file a temporary name in the folder.
bool LinkUnnamed(int fd, int folder, const QByteArray& target, QByteArray& name) {
    // The file has no name to link from, so its /proc entry is used; AT_SYMLINK_FOLLOW links the
    // file behind that entry, not the entry itself.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        name = TemporaryName(folder, target);
        if (::linkat(AT_FDCWD, self.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        // linkat does not overwrite, so a taken name gives EEXIST and another draw; other errors
        // would not be cured by a new name.
        if (errno != EEXIST) return false;
    }
    return false;
}

int CreateNamed(int folder, mode_t mode, const QByteArray& target, QByteArray& name) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        name = TemporaryName(folder, target);
        // O_EXCL refuses a name already in use, so an existing file is neither truncated nor
        // reached through a link.
        const int fd =
            ::openat(folder, name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Writes the bytes into a new file of the folder under a temporary name, which it returns in
// name; on false no such file is left behind.
bool WriteTemporary(int folder, const QByteArray& target, const Bytes& bytes,
                    std::optional<mode_t> keptMode, QByteArray& name) {
    // With permissions to keep, the file starts closed to group and others until fchmod sets the
    // exact bits, which the umask does not reduce. A new file gets 0666 less the umask.
    const mode_t mode = keptMode ? 0600 : 0666;
    const auto keepMode = [&](int fd) { return !keptMode || ::fchmod(fd, *keptMode) == 0; };
    Descriptor unnamed(OpenUnnamed(folder, mode));
    if (unnamed.valid()) {
        if (!keepMode(unnamed.get()) || !WriteAll(unnamed.get(), bytes)) return false;
        // Only a failed link goes on to the named file, where the bytes are written again; a
        // failed write has already ended the save.
        if (LinkUnnamed(unnamed.get(), folder, target, name)) return true;
    }
    Descriptor named(CreateNamed(folder, mode, target, name));
    if (!named.valid()) return false;
    if (keepMode(named.get()) && WriteAll(named.get(), bytes)) return true;
    ::unlinkat(folder, name.constData(), 0);
    return false;
}

}  // namespace

void SetSaveWriterForTesting(SaveWriter writer) {
    Faults().write = std::move(writer);
}
void SetSaveRenameForTesting(SaveRename rename) {
    Faults().rename = std::move(rename);
}
void SetFolderFlushForTesting(FolderFlush flush) {
    Faults().flushFolder = std::move(flush);
}

bool ReplaceFileContent(const QString& path, const Bytes& bytes) {
    const QFileInfo file(path);
    const QByteArray folderPath = QFile::encodeName(file.absolutePath());
    const QByteArray target = QFile::encodeName(file.fileName());
    const Descriptor folder(::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid()) return false;

    struct stat existing {};
    std::optional<mode_t> keptMode;
    // Without following links, a link or a missing target leaves keptMode empty, and the new file
    // gets default permissions.
    if (::fstatat(folder.get(), target.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(existing.st_mode))
        keptMode = existing.st_mode & 07777;

    QByteArray name;
    if (!WriteTemporary(folder.get(), target, bytes, keptMode, name)) return false;
    const int renamed =
        Faults().rename
            ? Faults().rename(folder.get(), name.constData(), target.constData())
            : ::renameat(folder.get(), name.constData(), folder.get(), target.constData());
    if (renamed != 0) {
        ::unlinkat(folder.get(), name.constData(), 0);
        return false;
    }
    const int flushed =
        Faults().flushFolder ? Faults().flushFolder(folder.get()) : ::fsync(folder.get());
    // EINVAL: a file system that cannot flush a folder at all, where the rename is as durable
    // as it gets.
    return flushed == 0 || errno == EINVAL;
}

bool IsSaveTemporaryName(const QString& fileName, const QString& target) {
    const QString prefix = target + kTemporaryMark;
    // For the target "a.dat" the prefix has 12 characters, so only names of 18 pass, such as
    // "a.dat.torva-x9Kq2B".
    if (fileName.size() != prefix.size() + kRandomLetters || !fileName.startsWith(prefix))
        return false;
    const QStringView letters = QStringView(fileName).sliced(prefix.size());
    return std::all_of(letters.begin(), letters.end(), IsTemporaryLetter);
}
