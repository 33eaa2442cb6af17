#include "biography/BlockLayout.h"
#include "biography/FailureNotice.h"
#include "biography/table/TableApply.h"
#include "biography/table/TableImport.h"
#include "common/MessageIcons.h"
#include "common/MessageTitles.h"
#include "tools/verbs/ArchiveWrite.h"
#include "tools/verbs/ToolOutput.h"
#include "tools/verbs/Verbs.h"

namespace {

// Tells why the table makes a block too long to save, in its one wording: the block, its records
// and the record that the table made longest (against opened, the blocks as loaded).
void ShowBlockTooLong(Tool& tool, BlockTooLong tooLong, const LoadedArchive& archive,
                      const std::vector<RetBlock>& opened) {
    tooLong.setMostGrown(MostGrownRecord(archive.blocks, opened, tooLong.block()));
    ShowNotice(tool, NoticeOfFailure(tooLong));
}

// Every conflict of a patch, one message each unless they are listed already, then what to do
// about them.
void ShowConflicts(Tool& tool, const PatchOutcome& outcome, TableFormat format, bool listed) {
    if (!listed)
        for (const PatchConflict& conflict : outcome.conflicts)
            ShowInputError(tool, DescribeConflict(conflict, format));
    ShowInputError(tool, DescribeConflicts(outcome.conflicts.size()) +
                             u"アーカイブの値を残すなら --keep-mine、パッチの値にするなら "
                             u"--take-theirs を付けてください。");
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

std::optional<PatchConflicts> ConflictChoice(const Arguments& flags) {
    const bool mine = HasFlag(flags, u"--keep-mine");
    const bool theirs = HasFlag(flags, u"--take-theirs");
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
int RunImport(Tool& tool, const Arguments& operands, const Arguments& flags) {
    const bool dryRun = HasFlag(flags, u"--dry-run");
    if (operands.size() < 3 && !dryRun) {
        ShowInputError(tool, u"保存先の OUT を指定してください（--dry-run のときだけ省けます）。");
        return 2;
    }
    const std::optional<PatchConflicts> choice = ConflictChoice(flags);
    if (!choice) {
        ShowInputError(tool, u"--keep-mine と --take-theirs は一緒には使えません。");
        return 2;
    }
    const std::optional<TableFormat> format =
        TableFormatArgument(tool, operands[1], TableUse::Read);
    if (!format) return 2;
    if (operands.size() > 2 && RefuseOutputOverInput(tool, operands[2], operands[1], u"取り込む表"))
        return 2;
    if (RefuseFolders(tool, {operands[0], operands[1]})) return 1;
    std::unique_ptr<ArchiveWriter> write;
    if (!dryRun) write = WriteArchive(tool, operands[2], flags);
    LoadedArchive archive = tool.files.loadArchive(operands[0]);
    const std::vector<RetBlock> opened = archive.blocks;
    TableApplication application;
    {
        const auto concerned = tool.console.concern(operands[1]);
        const Bytes file = tool.files.readFile(operands[1]);
        application = ApplyTableFile(
            std::string_view(reinterpret_cast<const char*>(file.data()), file.size()), *format,
            archive.blocks, *choice);
        if (!application.refusals().empty()) {
            for (const std::u16string& message : RefusalMessages(application.refusals()))
                ShowInputError(tool, message);
            return 1;
        }
        if (application.stoppedByConflicts() && !dryRun) {
            ShowConflicts(tool, application.patched, *format, false);
            return 1;
        }
    }
    if (dryRun) {
        // The blocks are laid out as the save lays them out, so that a block too long is
        // refused here as the import would refuse it.
        try {
            PutArchiveEntries(archive.headEntry, archive.blocks);
        } catch (const BlockTooLong& tooLong) {
            ShowBlockTooLong(tool, tooLong, archive, opened);
            return 1;
        }
        for (const std::u16string& line : PreviewLines(application, *format, opened))
            PrintLine(tool, line);
        if (application.stoppedByConflicts()) {
            const auto concerned = tool.console.concern(operands[1]);
            ShowConflicts(tool, application.patched, *format, true);
            return 1;
        }
        PrintLine(tool, Summary(application, *format, {}));
        return 0;
    }
    if (!application.changed()) {
        PrintLine(tool, Summary(application, *format, operands[2]));
        return 0;
    }
    try {
        if (!write->save(archive)) return 1;
    } catch (const BlockTooLong& tooLong) {
        ShowBlockTooLong(tool, tooLong, archive, opened);
        return 1;
    }
    PrintLine(tool, SuccessLine(*write, Summary(application, *format, operands[2])));
    return 0;
}
