/*
 * Carries the whole archive out to a table file and back. Export takes the bytes from the session,
 * sets an older differing table aside and then writes. Import passes the same bytes to the session
 * twice, for a preview that changes nothing and then to apply them, and the user's answer in
 * between decides how conflicts are settled.
 */
#include "biography/desktop/TableExchange.h"

#include <QFileInfo>

#include "biography/desktop/ModTorva.h"
#include "biography/editor/EditorSession.h"
#include "biography/editor/TableImportAnswer.h"
#include "biography/table/TableFormat.h"
#include "common/MessageIcons.h"
#include "common/MessageTitles.h"
#include "common/ProcName.h"
#include "common/desktop/Backup.h"
#include "common/desktop/FileIo.h"
#include "common/desktop/MessageBox.h"
#include "common/desktop/QtText.h"
#include "common/desktop/RunArchive.h"

Notice GSub_ExportTable(std::u16string_view format) {
    gProcName = "GSub_ExportTable";
    FileOut table = TheSession().exportTable(format);
    const QString fileName = ToQString(table.fileName);
    const QString path = PathInArchiveFolder(fileName);
    // Has to come before the save, which replaces the very file to be kept.
    const bool kept = KeepDifferingFile(path, table.bytes);
    GSub_SaveFile(table.bytes, path, false, LinkAtName::Refuse);
    if (kept) table.notice.text += u"前の表は " + table.fileName + u".bak に残しました。";
    return table.notice;
}

Notice GSub_ImportTable(const QString& path) {
    gProcName = "GSub_ImportTable";
    // Checked here: reading a file that is not there would end the program.
    if (!QFileInfo(path).isFile())
        return {std::u16string(kInputErrorTitle), u"指定されたファイルは存在しません。",
                kIconExclamation};
    // Read once: the preview and the import then work on the same bytes even if the file changes
    // while the question is open.
    const Bytes file = GFnc_ReadFile(path, false);
    const std::u16string name = QFileInfo(path).fileName().toStdU16String();
    const TablePreview preview = TheSession().previewTable(file, name);
    if (preview.refused.shows()) return preview.refused;
    // Stays Yes when the preview has nothing to ask, as when the table changes no record;
    // applyTable then still runs and gives the completion notice.
    Answer answer = Answer::Yes;
    if (preview.question.shows()) {
        const int buttons = preview.conflicts ? kButtonsYesNoCancel | kDefaultThirdButton
                                              : kButtonsYesNo | kDefaultSecondButton;
        const int asked = AskNotice(preview.question, buttons);
        // Any result other than Yes or No counts as Cancel.
        answer = asked == kAnswerYes  ? Answer::Yes
                 : asked == kAnswerNo ? Answer::No
                                      : Answer::Cancel;
    }
    const std::optional<PatchConflicts> choice = TableImportChoice(preview.conflicts, answer);
    if (!choice) return {};
    return TheSession().applyTable(file, name, *choice);
}

bool IsTablePath(const QString& path) {
    return ReadTableFormatOfPath(ViewOf(QFileInfo(path).fileName())).has_value();
}
