#include "biography/ArchiveBytes.h"
#include "biography/BlockLayout.h"
#include "biography/FailureNotice.h"
#include "biography/desktop/Archive.h"
#include "biography/table/TableApply.h"
#include "biography/table/TableImport.h"
#include "common/MessageTitles.h"
#include "common/desktop/ConsolePlatform.h"
#include "common/desktop/FileIo.h"
#include "common/desktop/MessageBox.h"
#include "common/desktop/QtText.h"
#include "tools/ArchiveVerbs.h"
#include "tools/ArchiveWrite.h"
#include "tools/VerbOutput.h"

namespace {

// Tells why the table makes a block too long to save, in its one wording: the block, its records
// and the record that the table made longest (against opened, the blocks as loaded).
void ShowBlockTooLong(BlockTooLong tooLong, const LoadedArchive& archive,
                      const std::vector<RetBlock>& opened) {
    tooLong.setMostGrown(MostGrownRecord(archive.blocks, opened, tooLong.block()));
    const Notice notice = NoticeOfFailure(tooLong);
    ShowNotice(notice);
}

void ShowInputError(const std::u16string& message) {
    GFnc_ShowMessage(ToQString(message), kIconExclamation, ToQString(kInputErrorTitle));
}

// Every conflict of a patch, one message each unless they are listed already, then what to do
// about them.
void ShowConflicts(const PatchOutcome& outcome, TableFormat format, bool listed) {
    if (!listed)
        for (const PatchConflict& conflict : outcome.conflicts)
            ShowInputError(DescribeConflict(conflict, format));
    ShowInputError(DescribeConflicts(outcome.conflicts.size()) +
                   u"アーカイブの値を残すなら --keep-mine、パッチの値にするなら --take-theirs "
                   u"を付けてください。");
}

// The summary of what the table did, or would do with nothing saved (savedTo empty).
std::u16string Summary(const TableApplication& application, TableFormat format,
                       std::u16string_view savedTo) {
    if (application.patch)
        return savedTo.empty() ? DescribePatchDryRun(application.patched)
                               : DescribePatchApplied(application.patched, savedTo);
    return savedTo.empty() ? DescribeDryRun(application.table.summary, format)
                           : DescribeTableImport(application.table.summary, format, savedTo);
}

std::optional<PatchConflicts> ConflictChoice(const QStringList& flags) {
    const bool mine = flags.contains(QStringLiteral("--keep-mine"));
    const bool theirs = flags.contains(QStringLiteral("--take-theirs"));
    if (mine && theirs) return std::nullopt;
    return mine     ? PatchConflicts::KeepMine
           : theirs ? PatchConflicts::TakeTheirs
                    : PatchConflicts::Refuse;
}

}  // namespace

// Applies a CSV, TSV or JSON table to the archive and saves it to OUT as the editor saves: a
// table of whole records, or a patch by a three-way merge (--keep-mine or --take-theirs for its
// conflicts). A refused table, or one that changes nothing, writes nothing. With --dry-run it
// writes nothing at all and lists the changes.
int RunImport(const QStringList& operands, const QStringList& flags) {
    const bool dryRun = flags.contains(QStringLiteral("--dry-run"));
    if (operands.size() < 3 && !dryRun) {
        GFnc_ShowMessage(QStringLiteral("保存先の OUT を指定してください（--dry-run のときだけ"
                                        "省けます）。"),
                         kIconExclamation, ToQString(kInputErrorTitle));
        return 2;
    }
    const std::optional<PatchConflicts> choice = ConflictChoice(flags);
    if (!choice) {
        GFnc_ShowMessage(QStringLiteral("--keep-mine と --take-theirs は一緒には使えません。"),
                         kIconExclamation, ToQString(kInputErrorTitle));
        return 2;
    }
    const std::optional<TableFormat> format = TableFormatArgument(operands[1], TableUse::Read);
    if (!format) return 2;
    if (operands.size() > 2 &&
        RefuseOutputOverInput(operands[2], operands[1], QStringLiteral("取り込む表")))
        return 2;
    if (RefuseFolders({operands[0], operands[1]})) return 1;
    std::optional<ArchiveWrite> write;
    if (!dryRun) write.emplace(operands[2], flags);
    LoadedArchive archive = LoadArchiveFrom(operands[0]);
    const std::vector<RetBlock> opened = archive.blocks;
    TableApplication application;
    {
        const ConcernedFile concerned(operands[1]);
        const Bytes file = GFnc_ReadFile(operands[1], false);
        application = ApplyTableFile(
            std::string_view(reinterpret_cast<const char*>(file.data()), file.size()), *format,
            archive.blocks, *choice);
        if (!application.refusals().empty()) {
            for (const std::u16string& message : RefusalMessages(application.refusals()))
                ShowInputError(message);
            return 1;
        }
        if (application.stoppedByConflicts() && !dryRun) {
            ShowConflicts(application.patched, *format, false);
            return 1;
        }
    }
    if (dryRun) {
        // The blocks are laid out as the save lays them out, so that a block too long is
        // refused here as the import would refuse it.
        try {
            PutArchiveEntries(archive.headEntry, archive.blocks);
        } catch (const BlockTooLong& tooLong) {
            ShowBlockTooLong(tooLong, archive, opened);
            return 1;
        }
        for (const std::u16string& line : PreviewLines(application, *format, opened))
            PrintLine(ToQString(line));
        if (application.stoppedByConflicts()) {
            const ConcernedFile concerned(operands[1]);
            ShowConflicts(application.patched, *format, true);
            return 1;
        }
        PrintLine(ToQString(Summary(application, *format, {})));
        return 0;
    }
    if (!application.changed()) {
        PrintLine(ToQString(Summary(application, *format, ViewOf(operands[2]))));
        return 0;
    }
    try {
        if (!write->save(archive)) return 1;
    } catch (const BlockTooLong& tooLong) {
        ShowBlockTooLong(tooLong, archive, opened);
        return 1;
    }
    PrintLine(write->successLine(ToQString(Summary(application, *format, ViewOf(operands[2])))));
    return 0;
}
