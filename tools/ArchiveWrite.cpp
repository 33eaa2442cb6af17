/*
 * Guards one save of an archive, from taking the lock to keeping the backups. The constructor
 * locks and notes the state of the archive, and save() passes keepBackups() along as the step to
 * run just before the replacement.
 */
#include "tools/ArchiveWrite.h"

#include "biography/desktop/Archive.h"
#include "biography/desktop/LeftoverSaves.h"
#include "common/Failure.h"
#include "common/MessageTitles.h"
#include "common/desktop/ConsolePlatform.h"
#include "common/desktop/MessageBox.h"
#include "common/desktop/QtText.h"
#include "tools/verbs/ToolMessages.h"

// Members are built in the order of their declaration, so the lock is taken before IdentityOf
// notes the archive.
ArchiveWrite::ArchiveWrite(const QString& out, bool force, bool backup)
    : out_(out), backup_(backup), lock_(out), unchanged_(out, IdentityOf(out)) {
    if (lock_.held()) RemoveLeftoverSaves(out);
    if (!lock_.heldElsewhere() || force) return;
    const ConcernedFile concerned(out);
    GFnc_ShowMessage(ToQString(kArchiveInUseMessage), kIconExclamation,
                     ToQString(kProcessErrorTitle));
    throw FailureReported();
}

void ArchiveWrite::keepBackups() {
    RefuseUnreplaceable(out_);
    if (backup_) written_ = backups_.keepBefore(out_);
}

bool ArchiveWrite::save(LoadedArchive& archive) {
    return SaveArchiveTo(archive, out_, [this] {
        try {
            keepBackups();
        } catch (const Failure& failure) {
            // Shown here, while the reason is known; FailureReported then only stops the save.
            GFnc_ShowMessage(ToQString(failure.description()), kIconCritical,
                             ToQString(kProcessErrorTitle));
            throw FailureReported();
        }
    });
}

std::vector<std::u16string> ArchiveWrite::backupsWritten() const {
    std::vector<std::u16string> written;
    for (const QString& path : written_) written.push_back(path.toStdU16String());
    return written;
}
