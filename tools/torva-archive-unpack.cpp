#include <QDir>
#include <QFile>
#include <algorithm>

#include "codec/clsLS11.h"
#include "common/Failure.h"
#include "common/FileIo.h"
#include "tools/ArchiveVerbs.h"

namespace {
// Four digits at least, more when there are more entries, so that name order is entry order.
QString EntryFileName(std::size_t index, std::size_t count) {
    const int width = std::max<int>(4, static_cast<int>(QString::number(count - 1).size()));
    return QStringLiteral("%1.bin").arg(index, width, 10, QLatin1Char('0'));
}
}  // namespace

// Decodes the whole archive before writing anything; if a file cannot be written, the files
// this run already wrote are removed again.
int RunUnpack(const QStringList& arguments) {
    clsLS11 codec;
    const EntryList entries = codec.DecodeLS11(GFnc_ReadFile(arguments[0], false));
    const QDir directory(arguments[1]);
    if (!directory.mkpath(QStringLiteral(".")))
        RaiseFileFailure(
            QStringLiteral("フォルダ「%1」を作成できませんでした。").arg(arguments[1]));
    QStringList written;
    try {
        for (std::size_t k = 0; k < entries.size(); ++k) {
            const QString path = directory.filePath(EntryFileName(k, entries.size()));
            GSub_SaveFile(entries[k], path, false);
            written << path;
        }
    } catch (...) {
        for (const QString& path : written) QFile::remove(path);
        throw;
    }
    return 0;
}
