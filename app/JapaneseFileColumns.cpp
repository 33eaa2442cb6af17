/*
 * Rewrites the display text of a file model's size, type and date columns and leaves other roles
 * and the name to the proxy's default.
 */
#include "app/JapaneseFileColumns.h"

#include <QFileSystemModel>
#include <QLocale>

namespace {
enum Column { kName, kSize, kType, kModified };
}  // namespace

QVariant JapaneseFileColumns::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    // The cast is null for a missing source or another kind of model, which is then shown
    // unaltered.
    if (!files || role != Qt::DisplayRole || index.column() == kName)
        return QIdentityProxyModel::data(index, role);
    // The file model understands its own indexes only, so isDir, size and lastModified need the
    // mapped one.
    const QModelIndex file = mapToSource(index);
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    switch (index.column()) {
        case kSize:
            return files->isDir(file) ? QString() : japanese.formattedDataSize(files->size(file));
        case kType:
            return files->isDir(file) ? QStringLiteral("フォルダー")
                                      : QIdentityProxyModel::data(index, role);
        case kModified:
            return japanese.toString(files->lastModified(file), QLocale::ShortFormat);
        default:
            return QIdentityProxyModel::data(index, role);
    }
}
