/*
 * Takes an exclusive flock on an opened folder without waiting; the open descriptor both marks the
 * lock as held and keeps it until the destructor closes it.
 */
#include "common/desktop/ArchiveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "common/desktop/FileIo.h"

ArchiveLock::ArchiveLock(const QString& archivePath) {
    const QString target = SaveTargetOf(archivePath);
    if (target.isEmpty()) return;
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        folder_ = fd;
        return;
    }
    // Read before close, which may set errno itself.
    heldElsewhere_ = errno == EWOULDBLOCK;
    ::close(fd);
}

ArchiveLock::~ArchiveLock() {
    if (folder_ >= 0) ::close(folder_);
}
