#include "tools/ArchiveWrite.h"

ArchiveWrite::ArchiveWrite(const QString& out, const QStringList& arguments)
    : out_(out), backup_(!arguments.contains(QStringLiteral("--no-backup"))) {}

void ArchiveWrite::keepBackups() {
    if (backup_) written_ = backups_.keepBefore(out_);
}

QString ArchiveWrite::successLine(const QString& line) const {
    if (written_.isEmpty()) return line;
    return line + QStringLiteral("置き換える前のファイルを %1 に残しました。")
                      .arg(written_.join(QStringLiteral(" と ")));
}
