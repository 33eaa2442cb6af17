/*
 * Applies a table file of either kind to the blocks and words the result for a preview.
 * ApplyTableFile tells the kind once and fills only the matching half of TableApplication, so the
 * other half stays empty. PreviewLines then reads both halves without asking which kind it was.
 */
#include "biography/table/TableApply.h"

TableApplication ApplyTableFile(std::string_view file, TableFormat format,
                                std::vector<RetBlock>& blocks, PatchConflicts choice) {
    TableApplication application;
    application.choice = choice;
    application.patch = IsPatchTable(file, format);
    if (application.patch) {
        application.patched = ApplyPatch(ReadPatch(file, format), format, blocks, choice);
    } else {
        application.table = ImportRecordTable(file, format, blocks);
    }
    return application;
}

namespace {

// What a change does to an edit made since the archive was opened, if it meets one.
std::u16string EditMet(const TableChange& change, const std::vector<RetBlock>& opened) {
    // A patch can add blocks, so a change may lie past the last record of opened; such a record
    // has no earlier text to compare.
    if (change.number >= static_cast<int>(opened.size()) * kSlotsPerBlock) return {};
    const std::u16string_view atOpening =
        ColumnText(RecordOfLine(opened, change.number), change.column);
    if (atOpening == change.before) return {};
    // Opened as A and edited to B since: a change from B to A reverts the edit, one from B to C
    // overwrites it.
    return change.after == atOpening ? u"（開いた後の編集を元に戻します）"
                                     : u"（開いた後の編集を上書きします）";
}

}  // namespace

std::vector<std::u16string> PreviewLines(const TableApplication& application, TableFormat format,
                                         const std::vector<RetBlock>& opened) {
    std::vector<std::u16string> lines;
    const PatchOutcome& patched = application.patched;
    if (patched.blockCount)
        lines.push_back(DescribeBlockCount(patched.blockCount->before, patched.blockCount->after));
    for (const TableChange& change : application.changes())
        lines.push_back(DescribeChange(change, format) + EditMet(change, opened));
    for (const PatchConflict& conflict : patched.conflicts)
        lines.push_back(DescribeConflict(conflict, format));
    return lines;
}
