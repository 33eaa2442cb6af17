#pragma once

#include <QString>
#include <QStringList>

#include "common/desktop/ArchiveLock.h"
#include "common/desktop/Backup.h"
#include "common/desktop/FileIo.h"
#include "tools/verbs/ToolHost.h"

// What a verb that replaces an archive (import, pack, resave) does around its save of OUT, on
// the desktop's files.
class ArchiveWrite : public ArchiveWriter {
public:
    // Takes the lock on OUT (ArchiveLock) for as long as the object lives, before anything is
    // read, and with it removes the leftovers of saves of OUT stopped hard (RemoveLeftoverSaves).
    // While an editor or another torva-archive holds it, shows 「このアーカイブは…」 (48,
    // "処理エラー") after the name line of OUT and throws FailureReported, so that the verb ends
    // with status 1 and nothing written; with force it goes on regardless, and removes nothing.
    // Without backup it keeps no backup. While the object lives, a save of OUT replaces it only
    // if it is still as it was here (SaveOnlyIfUnchanged); otherwise the verb stops with
    // ChangedBeforeSave and nothing written.
    ArchiveWrite(const QString& out, bool force, bool backup);

    // Refuses an OUT that no save could replace (RefuseUnreplaceable), then keeps the backups of
    // OUT right before the save replaces it; a backup that cannot be written is a Failure, and
    // the verb stops with nothing replaced.
    void keepBackups() override;

    // Saves the archive to OUT as the editor saves. The backups are kept only once the new
    // archive is built and encoded, so that a save refused on the way (a block too long, raised
    // as BlockTooLong) or failed leaves OUT and its backups as they were; a backup that cannot
    // be written is told and gives false, with OUT as it was.
    bool save(LoadedArchive& archive) override;

    std::vector<std::u16string> backupsWritten() const override;

private:
    QString out_;
    bool backup_;
    ArchiveLock lock_;
    SaveOnlyIfUnchanged unchanged_;
    ArchiveBackups backups_;
    QStringList written_;
};
