#pragma once

#include <QString>
#include <QStringList>

#include "common/Backup.h"

// What a verb that replaces an archive (import, pack, resave) does around its save of OUT.
class ArchiveWrite {
public:
    // arguments are the verb's, flags included: --no-backup keeps no backup.
    ArchiveWrite(const QString& out, const QStringList& arguments);

    // Keeps the backups of OUT right before the save replaces it; a backup that cannot be
    // written is a Failure, and the verb stops with nothing replaced.
    void keepBackups();

    // The success line with the sentence naming the backups written, if any.
    QString successLine(const QString& line) const;

private:
    QString out_;
    bool backup_;
    ArchiveBackups backups_;
    QStringList written_;
};
