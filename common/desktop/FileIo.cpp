/*
 * Reads whole files and replaces them, turning each outcome into a message or a Failure.
 * GSub_SaveFile and SaveCopyOf both go through SaveAt, which settles links, refuses targets that
 * cannot be replaced, and hands the bytes to ReplaceFileContent. SaveOnlyIfUnchanged works through
 * shared state: it stores an expected identity, and GuardOf turns that into a check passed along
 * with the save. The guard must therefore be alive when the save is called.
 */
#include "common/desktop/FileIo.h"

#include <sys/stat.h>
#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <QFile>
#include <QFileInfo>
#include <utility>

#include "common/Failure.h"
#include "common/FileMessages.h"
#include "common/MessageTitles.h"
#include "common/ProcName.h"
#include "common/desktop/MessageBox.h"
#include "common/desktop/Platform.h"
#include "common/desktop/ProgramDirectory.h"
#include "common/desktop/QtText.h"
#include "common/desktop/ReplaceFile.h"

namespace {

// length bytes, 0 each. Where the system can, it gives all their pages in one call first, which
// costs far less than the one fault per page that filling them would take.
Bytes ZeroedBytes(std::size_t length) {
    Bytes bytes;
    // Reserving first fixes the buffer, so the pages prepared below are the ones that resize
    // fills.
    bytes.reserve(length);
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(bytes.data());
    // madvise needs a page-aligned start, so the range is rounded inward to the whole pages of the
    // buffer. With pages of 4096, a start of 0x1010 and a length of 0x3000, first is 0x2000 and
    // end is 0x4000. A short buffer may hold no whole page, and then end is not above first.
    const std::uintptr_t first = (start + page - 1) & ~(page - 1);
    const std::uintptr_t end = (start + length) & ~(page - 1);
    // A system too old for it refuses the advice; the pages then come one fault at a time.
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#endif
    bytes.resize(length);
    return bytes;
}

QString FormPath(const QString& name, bool inProgramDirectory) {
    return inProgramDirectory ? PathInProgramDirectory(name) : name;
}

[[noreturn]] void RaiseCannotWrite(const QString& path) {
    RaiseFileFailure(CannotWriteMessage(path).toStdU16String());
}

// A file is read-only when no one may write it; as root the access check alone says nothing.
bool IsReadOnly(const QFileInfo& file) {
    const auto writeBits =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // Mode 0444 is read-only even for root, by the first test. Mode 0644 on another user's file is
    // read-only for an ordinary user, by the second.
    return !(file.permissions() & writeBits) || !file.isWritable();
}

// path: the name the caller gave; target: the file that a save of it replaces.
void RefuseReadOnly(const QString& target, const QString& path) {
    const QFileInfo existing(target);
    // A missing file has no permission bits and would look read-only, so without the exists test
    // no new file could be saved.
    if (existing.exists() && IsReadOnly(existing)) RaiseFileFailure(ReadOnlyMessage(ViewOf(path)));
}

[[noreturn]] void RaiseFolderKeepsNames(const QString& target) {
    RaiseFileFailure(QStringLiteral("フォルダー%1は追加のみか変更不可の属性が付いていて、中の"
                                    "ファイルを置き換えられないため、保存できません。")
                         .arg(ToQString(QuotedPath(ViewOf(QFileInfo(target).absolutePath()))))
                         .toStdU16String());
}

// The file that the living SaveOnlyIfUnchanged guards, as an absolute path, and the identity
// it expects there; nothing expected when no guard lives.
struct SaveGuard {
    QString target;
    // Two levels: the outer one is empty when no guard lives, the inner one when the guard expects
    // that no file is there.
    std::optional<std::optional<FileIdentity>> expected;
};

// There is one slot for the whole program, so a nested guard takes it over and gives it back when
// it ends.
SaveGuard& TheGuard() {
    static SaveGuard guard;
    return guard;
}

std::function<bool(const std::optional<FileIdentity>&)> GuardOf(const QString& target) {
    const SaveGuard& guard = TheGuard();
    // Both sides are absolute paths with links already followed, so a relative name still matches
    // its guard. The empty function returned otherwise stands for a save without a check.
    if (!guard.expected || QFileInfo(target).absoluteFilePath() != guard.target) return {};
    return [expected = *guard.expected](const std::optional<FileIdentity>& replaced) {
        return replaced == expected;
    };
}

}  // namespace

QString CannotWriteMessage(const QString& path) {
    return ToQString(CannotWriteText(ViewOf(path)));
}

QString NotConfirmedMessage(const QString& path) {
    return QStringLiteral(
               "ファイル%1に書き込みましたが、ディスクに書き込まれたことをシステムが"
               "確かめられませんでした。保存は済んでいますが、この直後に電源が切れる"
               "と、前の内容に戻ることがあります。")
        .arg(ToQString(QuotedPath(ViewOf(path))));
}

ChangedBeforeSave::ChangedBeforeSave(const QString& path)
    : Failure(FailureKind::FileAccess, ChangedBeforeSaveMessage(ViewOf(path))) {}

Bytes GFnc_ReadFile(const QString& name, bool inProgramDirectory) {
    gProcName = "GFnc_ReadFile";
    const QString path = FormPath(name, inProgramDirectory);
    if (!QFileInfo(path).isFile()) {
        GFnc_ShowMessage(ToQString(kNoSuchFileMessage), kIconExclamation,
                         ToQString(kInputErrorTitle));
        EndProgramAtOnce();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) RaiseFileFailure(CannotOpenMessage(ViewOf(path)));
    const qint64 length = file.size();
    if (length == 0) RaiseFileFailure(EmptyFileMessage(ViewOf(path)));
    Bytes bytes = ZeroedBytes(static_cast<std::size_t>(length));
    qint64 done = 0;
    // A read may give fewer bytes than asked for. It gives 0 at the end and -1 on an error, so a
    // file that shrank after size() leaves done short and is refused.
    while (done < length) {
        const qint64 got = file.read(reinterpret_cast<char*>(bytes.data()) + done, length - done);
        if (got <= 0) break;
        done += got;
    }
    if (done != length) RaiseFileFailure(CannotReadMessage(ViewOf(path)));
    return bytes;
}

QString SaveTargetOf(const QString& path) {
    constexpr int kMostLinks = 40;
    QFileInfo file(path);
    for (int links = 0; file.isSymLink(); ++links) {
        // A chain of 40 links is followed to its end; a 41st link makes the name count as a loop.
        // A dangling link is no loop, and gives the missing file it points to.
        if (links == kMostLinks) return QString();
        file.setFile(file.symLinkTarget());
    }
    return file.filePath();
}

namespace {

// tellNotConfirmed: whether a save that the system could not confirm on disk says so; a backup's
// does not, since the save of its archive in the same folder follows at once and tells it.
void SaveAt(const Bytes& bytes, const QString& path, LinkAtName link, const QString& permissionsOf,
            bool tellNotConfirmed) {
    if (link == LinkAtName::Refuse) RefuseLinkAt(path);
    const bool isLink = QFileInfo(path).isSymLink();
    const QString target = isLink ? SaveTargetOf(path) : path;
    if (target.isEmpty()) RaiseCannotWrite(path);

    const QFileInfo existing(target);
    // Asked before the general test, which a folder would fail too, so that a folder gets its own
    // message.
    if (existing.isDir()) RaiseFileFailure(FolderInTheWayMessage(ViewOf(path)));
    if (existing.exists() && !existing.isFile())
        RaiseFileFailure(QuotedPath(ViewOf(path)) +
                         u"は通常のファイルではないため上書きできません。");
    RefuseReadOnly(target, path);
    // The checks above only look at the target beforehand; the function from GuardOf goes along so
    // that a guarded file can be compared again during the replacement.
    switch (ReplaceFileContent(target, bytes, permissionsOf, GuardOf(target))) {
        case Replacement::Done:
            return;
        case Replacement::NotConfirmed:
            if (tellNotConfirmed)
                GFnc_ShowMessage(NotConfirmedMessage(path), kIconExclamation,
                                 QStringLiteral("書き込みの確認"));
            return;
        // RaiseFolderKeepsNames does not return, so control cannot fall into the next case. Only
        // Failed reaches the raise after the switch.
        case Replacement::FolderKeepsNames:
            RaiseFolderKeepsNames(target);
        case Replacement::Changed:
            throw ChangedBeforeSave(path);
        case Replacement::Failed:
            break;
    }
    RaiseCannotWrite(path);
}

}  // namespace

void GSub_SaveFile(const Bytes& bytes, const QString& name, bool inProgramDirectory,
                   LinkAtName link) {
    gProcName = "GSub_SaveFile";
    SaveAt(bytes, FormPath(name, inProgramDirectory), link, QString(), true);
}

void SaveCopyOf(const QString& original, const Bytes& bytes, const QString& path) {
    gProcName = "GSub_SaveFile";
    SaveAt(bytes, path, LinkAtName::Refuse, original, false);
}

void RefuseUnreplaceable(const QString& path) {
    gProcName = "GSub_SaveFile";
    const QString target = SaveTargetOf(path);
    // A looping chain passes here without a word; SaveAt is what refuses it.
    if (target.isEmpty()) return;
    RefuseReadOnly(target, path);
    if (FolderKeepsNames(QFileInfo(target).absolutePath())) RaiseFolderKeepsNames(target);
}

SaveOnlyIfUnchanged::SaveOnlyIfUnchanged(const QString& path,
                                         std::optional<FileIdentity> expected) {
    const QString target = SaveTargetOf(path);
    // The link chain is resolved once, here. A looping chain stores an empty target, which no save
    // can match, since SaveAt refuses such a name before it asks for the guard.
    previousPath_ = std::exchange(
        TheGuard().target, target.isEmpty() ? QString() : QFileInfo(target).absoluteFilePath());
    // A nullopt passed in still fills the outer optional, so "no file there" is an expectation and
    // not the absence of a guard.
    previousExpected_ = std::exchange(TheGuard().expected, expected);
}

SaveOnlyIfUnchanged::~SaveOnlyIfUnchanged() {
    // Puts back what the constructor took out, so nested guards must end in the reverse order of
    // their creation.
    TheGuard() = {std::move(previousPath_), std::move(previousExpected_)};
}

void RefuseLinkAt(const QString& path) {
    if (QFileInfo(path).isSymLink()) RaiseCannotWrite(path);
}

bool IsSameFile(const QString& a, const QString& b) {
    struct stat first {};
    struct stat second {};
    // Both must exist, so two missing names are not the same file. Inode numbers are unique only
    // within one file system, hence the device as well.
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}
