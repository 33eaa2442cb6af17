#include <QDir>
#include <algorithm>
#include <memory>

#include "biography/desktop/Archive.h"
#include "biography/desktop/ModTorva.h"
#include "common/MessageTitles.h"
#include "common/desktop/ConsolePlatform.h"
#include "common/desktop/FileIo.h"
#include "common/desktop/MessageBox.h"
#include "common/desktop/Platform.h"
#include "common/desktop/QtText.h"
#include "tools/ArchiveVerbs.h"
#include "tools/ArchiveWrite.h"
#include "tools/VerbOutput.h"

namespace {

const QString kRawHint = QStringLiteral("確かめずにまとめるには --raw を付けてください。");

// Whether the entries load as the editor loads an archive: a head and at least one block, each
// block parsing; what does not is reported, naming the file of the entry.
bool LoadsAsTheEditorLoads(const EntryList& entries, const QStringList& files) {
    if (entries.size() < 2) {
        GFnc_ShowMessage(QStringLiteral("エディターで読み込むには、先頭のエントリのほかにブロックが"
                                        "1 つ以上要ります。\r\n") +
                             kRawHint,
                         kIconExclamation, ToQString(kInputErrorTitle));
        return false;
    }
    for (std::size_t k = 1; k < entries.size(); ++k) {
        const ConcernedFile concerned(files[static_cast<qsizetype>(k)]);
        try {
            ReadBlockEntry(std::make_shared<const Bytes>(entries[k]), k);
        } catch (const InputRefused& refusal) {
            GFnc_ShowMessage(QStringLiteral("エディターで読み込めないブロックです。\r\n") +
                                 ToQString(refusal.message()) + QStringLiteral("\r\n") + kRawHint,
                             kIconExclamation, ToQString(kInputErrorTitle));
            return false;
        }
    }
    return true;
}

}  // namespace

// Reads every .bin file of the directory in name order (plain code-unit order, whatever the
// locale), checks unless --raw is given that the archive loads as the editor loads it, and writes
// it only once it is complete.
int RunPack(const QStringList& operands, const QStringList& flags) {
    const bool raw = flags.contains(QStringLiteral("--raw"));
    ArchiveWrite write(operands[1], flags);
    const QDir directory(operands[0]);
    QStringList names = directory.entryList({QStringLiteral("*.bin")}, QDir::Files, QDir::NoSort);
    std::sort(names.begin(), names.end());
    if (names.isEmpty()) {
        const ConcernedFile concerned(operands[0]);
        GFnc_ShowMessage(
            QStringLiteral("フォルダー「%1」に .bin ファイルがありません。").arg(operands[0]),
            kIconExclamation, ToQString(kInputErrorTitle));
        EndProgramAtOnce();
    }
    QStringList files;
    EntryList entries;
    entries.reserve(static_cast<std::size_t>(names.size()));
    for (const QString& name : names) {
        files << directory.filePath(name);
        const ConcernedFile concerned(files.back());
        entries.push_back(GFnc_ReadFile(files.back(), false));
    }
    const ConcernedFile concerned(operands[1]);
    const Bytes container = gCodec->EncodeLS11(entries);
    if (!raw && !LoadsAsTheEditorLoads(gCodec->DecodeLS11(container), files)) return 1;
    write.keepBackups();
    GSub_SaveFile(container, operands[1], false);
    PrintLine(write.successLine(raw ? QStringLiteral("%1 エントリを %2 に保存しました。")
                                          .arg(entries.size())
                                          .arg(operands[1])
                                    : SavedBlocksLine(entries.size() - 1, operands[1])));
    return 0;
}
