/*
 * Reads and saves whole files, turning failed steps into exceptions whose text quotes the path.
 * GFnc_ReadFile ends the program when there is no ordinary file, and otherwise returns the
 * complete content or throws. GSub_SaveFile refuses what it may not overwrite, then writes through
 * a QSaveFile that replaces the target only at commit. Both record their name in gProcName first,
 * and the writer hook is shared by every save.
 */
#include "common/FileIo.h"

#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "common/Failure.h"
#include "common/FileIoTesting.h"
#include "common/MessageBox.h"
#include "common/Platform.h"
#include "common/ProcName.h"
#include "common/ProgramDirectory.h"

namespace {

SaveWriter& Writer() {
    static SaveWriter writer;
    return writer;
}

QString FormPath(const QString& name, bool inProgramDirectory) {
    return inProgramDirectory ? PathInProgramDirectory(name) : name;
}

QString Quoted(const QString& path) {
    return QStringLiteral("「%1」").arg(path);
}

// A file is read-only when no one may write it; as root the access check alone says nothing.
bool IsReadOnly(const QFileInfo& file) {
    // A file with mode 0444 has no write bit and counts as read-only even for root; one with 0644
    // owned by another user has a bit set but fails isWritable.
    const auto writeBits =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !(file.permissions() & writeBits) || !file.isWritable();
}

qint64 WriteAll(QSaveFile& file, const Bytes& bytes) {
    const char* data = reinterpret_cast<const char*>(bytes.data());
    const auto size = static_cast<qint64>(bytes.size());
    qint64 done = 0;
    // A write may take only part of the bytes: of 10, a first call may take 4 and the next gets
    // the remaining 6 at offset 4. Zero or -1 stops the loop, and the caller sees the short count.
    while (done < size) {
        const qint64 written = Writer() ? Writer()(file, data + done, size - done)
                                        : file.write(data + done, size - done);
        if (written <= 0) break;
        done += written;
    }
    return done;
}

}  // namespace

void SetSaveWriterForTesting(SaveWriter writer) {
    Writer() = std::move(writer);
}

Bytes GFnc_ReadFile(const QString& name, bool inProgramDirectory) {
    gProcName = "GFnc_ReadFile";
    const QString path = FormPath(name, inProgramDirectory);
    if (!QFileInfo(path).isFile()) {
        GFnc_ShowMessage(QStringLiteral("指定されたファイルは存在しません。"), kIconExclamation,
                         QStringLiteral("入力エラー"));
        EndProgramAtOnce();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        RaiseFileFailure(QStringLiteral("ファイル%1を開けませんでした。").arg(Quoted(path)));
    const qint64 length = file.size();
    if (length == 0) RaiseFileFailure(QStringLiteral("ファイル%1は空です。").arg(Quoted(path)));
    Bytes bytes(static_cast<std::size_t>(length));
    qint64 done = 0;
    // Reads up to the size taken at the start. A file that shrinks meanwhile ends the loop early
    // and is refused below instead of returned with a zero-filled tail.
    while (done < length) {
        const qint64 got = file.read(reinterpret_cast<char*>(bytes.data()) + done, length - done);
        if (got <= 0) break;
        done += got;
    }
    if (done != length)
        RaiseFileFailure(QStringLiteral("ファイル%1を読み込めませんでした。").arg(Quoted(path)));
    return bytes;
}

void GSub_SaveFile(const Bytes& bytes, const QString& name, bool inProgramDirectory) {
    gProcName = "GSub_SaveFile";
    const QString path = FormPath(name, inProgramDirectory);
    const QFileInfo existing(path);
    if (existing.exists() && (!existing.isFile() || IsReadOnly(existing)))
        RaiseFileFailure(
            QStringLiteral("ファイル%1は読み取り専用のため上書きできません。").arg(Quoted(path)));

    // The new content goes to a temporary file beside the old one and replaces it by a rename
    // only once it is complete and on disk.
    QSaveFile file(path);
    // With the fallback on, QSaveFile could write straight into the old file where it cannot
    // create a temporary one, and a broken save would then destroy it.
    file.setDirectWriteFallback(false);
    const QString failed = QStringLiteral("ファイル%1に書き込めませんでした。").arg(Quoted(path));
    if (!file.open(QIODevice::WriteOnly)) RaiseFileFailure(failed);
    // The order matters: flush hands Qt's buffer to the system, and fsync puts on disk only what
    // the system already has.
    const bool written = WriteAll(file, bytes) == static_cast<qint64>(bytes.size()) &&
                         file.flush() && ::fsync(file.handle()) == 0;
    if (!written) {
        file.cancelWriting();
        file.commit();  // with writing cancelled, this only removes the temporary file
        RaiseFileFailure(failed);
    }
    if (!file.commit()) RaiseFileFailure(failed);
}
