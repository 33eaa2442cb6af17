#include "tools/ArchiveWrite.h"

#include "biography/desktop/Archive.h"
#include "biography/desktop/LeftoverSaves.h"
#include "common/Failure.h"
#include "common/MessageTitles.h"
#include "common/desktop/ConsolePlatform.h"
#include "common/desktop/MessageBox.h"
#include "common/desktop/QtText.h"

ArchiveWrite::ArchiveWrite(const QString& out, const QStringList& flags)
    : out_(out),
      backup_(!flags.contains(QStringLiteral("--no-backup"))),
      lock_(out),
      unchanged_(out, IdentityOf(out)) {
    if (lock_.held()) RemoveLeftoverSaves(out);
    if (!lock_.heldElsewhere() || flags.contains(QStringLiteral("--force"))) return;
    const ConcernedFile concerned(out);
    GFnc_ShowMessage(
        QStringLiteral("このアーカイブはエディターかほかの torva-archive が使っています。"
                       "終わってからやり直してください。"),
        kIconExclamation, ToQString(kProcessErrorTitle));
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
            GFnc_ShowMessage(ToQString(failure.description()), kIconCritical,
                             ToQString(kProcessErrorTitle));
            throw FailureReported();
        }
    });
}

QString ArchiveWrite::successLine(const QString& line) const {
    if (written_.isEmpty()) return line;
    return line + QStringLiteral("置き換える前のファイルを %1 に残しました。")
                      .arg(written_.join(QStringLiteral(" と ")));
}
