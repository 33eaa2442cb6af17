/*
 * Carries out on Qt and the C library what the verbs ask of their console, files and folders. Text
 * comes in as UTF-16, is turned into QString and is passed on to the desktop functions that do the
 * work. DesktopFiles also sets up the shared codec gCodec, which encode and decode need, and gives
 * out the writer that guards a save.
 */
#include "tools/DesktopTool.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

#include "biography/desktop/Archive.h"
#include "biography/desktop/ModTorva.h"
#include "common/ProcName.h"
#include "common/desktop/Backup.h"
#include "common/desktop/ConsolePlatform.h"
#include "common/desktop/FileIo.h"
#include "common/desktop/MessageBox.h"
#include "common/desktop/Platform.h"
#include "common/desktop/QtText.h"
#include "common/desktop/UnexpectedError.h"
#include "tools/ArchiveWrite.h"

namespace {

QString Q(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

// Keeps a ConcernedFile alive behind the ToolScope interface, so that the path counts as concerned
// for just as long as the object lives.
class DesktopScope : public ToolScope {
public:
    explicit DesktopScope(const QString& path) : concerned_(path) {}

private:
    ConcernedFile concerned_;
};

}  // namespace

void DesktopConsole::write(std::u16string_view text, ToolStream stream) {
    const QByteArray utf8 = ToQString(text).toUtf8();
    // Written by length and not as a format, so a percent sign or a zero character passes through
    // unchanged.
    std::fwrite(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()),
                stream == ToolStream::Output ? stdout : stderr);
}

void DesktopConsole::showMessage(std::u16string_view prompt, int buttons,
                                 std::u16string_view title) {
    GFnc_ShowMessage(ToQString(prompt), buttons, ToQString(title));
}

void DesktopConsole::showUnexpectedError(std::u16string_view description) {
    ShowUnexpectedError(ToQString(description), gProcName);
}

// The caller has to keep the result; dropping it ends the scope at once.
std::unique_ptr<ToolScope> DesktopConsole::concern(std::u16string_view path) {
    return std::make_unique<DesktopScope>(ToQString(path));
}

int DesktopConsole::failureStatus() const {
    return FailureStatus();
}

void DesktopConsole::setFailureStatus(int status) {
    SetFailureStatus(status);
}

void DesktopConsole::endAtOnce() {
    EndProgramAtOnce();
}

// gCodec is shared by the whole program, so building another DesktopFiles replaces the codec of
// the first.
DesktopFiles::DesktopFiles() {
    gCodec = std::make_unique<clsLS11>();
}

LoadedArchive DesktopFiles::loadArchive(const std::u16string& path) {
    return LoadArchiveFrom(Q(path));
}

EntryList DesktopFiles::loadEntries(const std::u16string& path) {
    return LoadEntriesFrom(Q(path));
}

Bytes DesktopFiles::readFile(const std::u16string& path) {
    return GFnc_ReadFile(Q(path), false);
}

void DesktopFiles::saveFile(const Bytes& bytes, const std::u16string& path, bool refuseLink) {
    GSub_SaveFile(bytes, Q(path), false, refuseLink ? LinkAtName::Refuse : LinkAtName::Follow);
}

bool DesktopFiles::isFolder(const std::u16string& path) {
    return QFileInfo(Q(path)).isDir();
}

bool DesktopFiles::isSameFile(const std::u16string& a, const std::u16string& b) {
    return IsSameFile(Q(a), Q(b));
}

bool DesktopFiles::keepDifferingFile(const std::u16string& path, const Bytes& replacement) {
    return KeepDifferingFile(Q(path), replacement);
}

// The lock is taken while the writer is being built, so this call itself can throw
// FailureReported. The lock lasts as long as the returned object.
std::unique_ptr<ArchiveWriter> DesktopFiles::writeArchive(const std::u16string& out, bool force,
                                                          bool backup) {
    return std::make_unique<ArchiveWrite>(Q(out), force, backup);
}

Bytes DesktopFiles::encode(const EntryList& entries) {
    return gCodec->EncodeLS11(entries);
}

EntryList DesktopFiles::decode(const Bytes& container) {
    return gCodec->DecodeLS11(container);
}

// Gives bare names, to be joined with pathIn. Qt matches the pattern without regard to case, so
// X.BIN is found too.
std::vector<std::u16string> DesktopFolders::binFilesIn(const std::u16string& folder) {
    QStringList names =
        QDir(Q(folder)).entryList({QStringLiteral("*.bin")}, QDir::Files, QDir::NoSort);
    // Sorted by code unit, so the order does not depend on the locale or the file system: B.bin
    // comes before a.bin.
    std::sort(names.begin(), names.end());
    std::vector<std::u16string> found;
    for (const QString& name : names) found.push_back(name.toStdU16String());
    return found;
}

std::u16string DesktopFolders::pathIn(const std::u16string& folder, const std::u16string& name) {
    return QDir(Q(folder)).filePath(Q(name)).toStdU16String();
}

// A missing folder holds nothing. Hidden and system entries count, but "." and ".." must not, or
// no folder would be empty.
bool DesktopFolders::holdsAnything(const std::u16string& folder) {
    const QDir directory(Q(folder));
    return directory.exists() && !directory.isEmpty(QDir::AllEntries | QDir::System | QDir::Hidden |
                                                    QDir::NoDotAndDotDot);
}

// lstat looks at a link itself, not at its target, so a link that leads nowhere still occupies its
// name.
bool DesktopFolders::occupied(const std::u16string& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(Q(path)).constData(), &status) == 0;
}

void DesktopFolders::refuseLinkAt(const std::u16string& path) {
    RefuseLinkAt(Q(path));
}

// Climbs from the folder towards the root until something exists, and so must run before
// makeFolders. With only /a there, /a/b/c gives /a/b/c, then /a/b: the deepest comes first, the
// order in which removeFolder can take them away.
std::vector<std::u16string> DesktopFolders::missingFolders(const std::u16string& folder) {
    std::vector<std::u16string> missing;
    for (QString path = QDir(Q(folder)).absolutePath(); !occupied(path.toStdU16String());
         path = QFileInfo(path).path())
        missing.push_back(path.toStdU16String());
    return missing;
}

// The path "." makes the folder itself along with its missing parents; one that is already there
// counts as success.
bool DesktopFolders::makeFolders(const std::u16string& folder) {
    return QDir(Q(folder)).mkpath(QStringLiteral("."));
}

void DesktopFolders::removeFile(const std::u16string& path) {
    QFile::remove(Q(path));
}

// rmdir removes only an empty folder, so one that has gained content stays.
void DesktopFolders::removeFolder(const std::u16string& path) {
    QDir().rmdir(Q(path));
}
