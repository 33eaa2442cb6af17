#include "common/desktop/FileIo.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>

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

QString FormPath(const QString& name, bool inProgramDirectory) {
    return inProgramDirectory ? PathInProgramDirectory(name) : name;
}

QString Quoted(const QString& path) {
    return QStringLiteral("「%1」").arg(path);
}

[[noreturn]] void RaiseCannotWrite(const QString& path) {
    RaiseFileFailure(CannotWriteMessage(path).toStdU16String());
}

// A file is read-only when no one may write it; as root the access check alone says nothing.
bool IsReadOnly(const QFileInfo& file) {
    const auto writeBits =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !(file.permissions() & writeBits) || !file.isWritable();
}

}  // namespace

QString CannotWriteMessage(const QString& path) {
    return QStringLiteral("ファイル%1に書き込めませんでした。").arg(Quoted(path));
}

Bytes GFnc_ReadFile(const QString& name, bool inProgramDirectory) {
    gProcName = "GFnc_ReadFile";
    const QString path = FormPath(name, inProgramDirectory);
    if (!QFileInfo(path).isFile()) {
        GFnc_ShowMessage(QStringLiteral("指定されたファイルは存在しません。"), kIconExclamation,
                         ToQString(kInputErrorTitle));
        EndProgramAtOnce();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        RaiseFileFailure(
            QStringLiteral("ファイル%1を開けませんでした。").arg(Quoted(path)).toStdU16String());
    const qint64 length = file.size();
    if (length == 0) RaiseFileFailure(EmptyFileMessage(ViewOf(path)));
    Bytes bytes(static_cast<std::size_t>(length));
    qint64 done = 0;
    while (done < length) {
        const qint64 got = file.read(reinterpret_cast<char*>(bytes.data()) + done, length - done);
        if (got <= 0) break;
        done += got;
    }
    if (done != length)
        RaiseFileFailure(QStringLiteral("ファイル%1を読み込めませんでした。")
                             .arg(Quoted(path))
                             .toStdU16String());
    return bytes;
}

QString SaveTargetOf(const QString& path) {
    constexpr int kMostLinks = 40;
    QFileInfo file(path);
    for (int links = 0; file.isSymLink(); ++links) {
        if (links == kMostLinks) return QString();
        file.setFile(file.symLinkTarget());
    }
    return file.filePath();
}

namespace {

void SaveAt(const Bytes& bytes, const QString& path, LinkAtName link,
            const QString& permissionsOf) {
    if (link == LinkAtName::Refuse) RefuseLinkAt(path);
    const bool isLink = QFileInfo(path).isSymLink();
    const QString target = isLink ? SaveTargetOf(path) : path;
    if (target.isEmpty()) RaiseCannotWrite(path);

    const QFileInfo existing(target);
    if (existing.isDir())
        RaiseFileFailure(QStringLiteral("%1はフォルダーになっているため上書きできません。")
                             .arg(Quoted(path))
                             .toStdU16String());
    if (existing.exists() && !existing.isFile())
        RaiseFileFailure(QStringLiteral("%1は通常のファイルではないため上書きできません。")
                             .arg(Quoted(path))
                             .toStdU16String());
    if (existing.exists() && IsReadOnly(existing))
        RaiseFileFailure(QStringLiteral("ファイル%1は読み取り専用のため上書きできません。")
                             .arg(Quoted(path))
                             .toStdU16String());
    if (!ReplaceFileContent(target, bytes, permissionsOf)) RaiseCannotWrite(path);
}

}  // namespace

void GSub_SaveFile(const Bytes& bytes, const QString& name, bool inProgramDirectory,
                   LinkAtName link) {
    gProcName = "GSub_SaveFile";
    SaveAt(bytes, FormPath(name, inProgramDirectory), link, QString());
}

void SaveCopyOf(const QString& original, const Bytes& bytes, const QString& path) {
    gProcName = "GSub_SaveFile";
    SaveAt(bytes, path, LinkAtName::Refuse, original);
}

void RefuseLinkAt(const QString& path) {
    if (QFileInfo(path).isSymLink()) RaiseCannotWrite(path);
}

bool IsSameFile(const QString& a, const QString& b) {
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}
