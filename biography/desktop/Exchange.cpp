/*
 * Moves a single record between the session and a file on disk. Import checks the path, reads the
 * bytes and hands them to the session, which parses and applies them; export takes a name and
 * bytes from the session, checks the name, then writes into the archive's folder. Import reports
 * trouble in a message box and gives nothing, while export throws and leaves the telling to its
 * caller.
 */
#include "biography/desktop/Exchange.h"

#include <unistd.h>
#include <QFileInfo>
#include <algorithm>
#include <climits>

#include "biography/EditorMessages.h"
#include "biography/ExchangeFileName.h"
#include "biography/desktop/ModTorva.h"
#include "common/Failure.h"
#include "common/ProcName.h"
#include "common/desktop/FileIo.h"
#include "common/desktop/MessageBox.h"
#include "common/desktop/QtText.h"
#include "common/desktop/RunArchive.h"

namespace {

const QString kExtension = QStringLiteral(".qdx");

bool IsDotsOnly(const QString& name) {
    return std::all_of(name.begin(), name.end(), [](QChar c) { return c == u'.'; });
}

bool HasDriveDesignator(const QString& name) {
    // Only an ASCII letter before the colon counts, so "C:x" is refused here and "武:x" is not.
    return name.size() >= 2 && name[1] == u':' && name[0].unicode() < 0x80 && name[0].isLetter();
}

// The longest file name the program directory accepts, in bytes of the encoded name.
std::size_t LongestFileNameBytes() {
    // pathconf gives -1 when there is no limit or the call fails; NAME_MAX stands in then.
    const long longest = pathconf(QFile::encodeName(RunArchiveFolder()).constData(), _PC_NAME_MAX);
    return longest > 0 ? static_cast<std::size_t>(longest) : NAME_MAX;
}

// Refuses, before anything is written, a name that is not one plain file name of the program
// directory.
void CheckPlainFileName(const QString& fileName) {
    const QString stem = fileName.chopped(kExtension.size());
    // The length is taken with the extension and in encoded bytes: in UTF-8 a kanji takes three or
    // more, so a count of characters would let too long a name through.
    const bool refused =
        stem.isEmpty() || IsDotsOnly(stem) || HasDriveDesignator(stem) || stem.contains(u'/') ||
        stem.contains(u'\\') ||
        static_cast<std::size_t>(QFile::encodeName(fileName).size()) > LongestFileNameBytes();
    if (refused)
        RaiseFileFailure(
            QStringLiteral("武将名「%1」はファイル名に使えません。").arg(stem).toStdU16String());
}

}  // namespace

std::optional<Notice> GSub_ImportDetail(const QString& path) {
    gProcName = "GSub_ImportDetail";
    try {
        // Checked here so that a file removed after it was chosen does not end the program.
        const QFileInfo file(path);
        if (!file.exists()) {
            GFnc_ShowMessage(QStringLiteral("指定されたファイルは存在しません。"), kIconExclamation,
                             ToQString(kInputErrorTitle));
            return std::nullopt;
        }
        // This text is not shown: the handler below swallows the exception, and a folder ends in
        // the same message as a malformed record.
        if (!file.isFile()) RaiseFileFailure(u"ファイルではありません。");
        Notice imported = TheSession().importRecord(GFnc_ReadFile(path, false));
        // The icon tells success from refusal; a notice with any other icon falls through to the
        // message below.
        if (imported.icon == kIconInformation) return imported;
    } catch (const std::exception&) {
    }
    GFnc_ShowMessage(ToQString(kInvalidInputFile), kIconCritical, ToQString(kInputErrorTitle));
    return std::nullopt;
}

Notice GSub_ExportDetail() {
    gProcName = "GSub_ExportDetail";
    FileOut exported = TheSession().exportRecord();
    const QString fileName = ToQString(exported.fileName);
    // Checked outside the try, so that its message goes out without the wrapping that a failed
    // write gets.
    CheckPlainFileName(fileName);
    try {
        GSub_SaveFile(exported.bytes, PathInArchiveFolder(fileName), false, LinkAtName::Refuse);
    } catch (const Failure& failure) {
        throw Failure(failure.kind(), u"「" + fileName.toStdU16String() +
                                          u"」を出力できませんでした。" + failure.description());
    }
    return exported.notice;
}
