#include <algorithm>

#include "biography/desktop/Archive.h"
#include "biography/table/TableChange.h"
#include "biography/table/TableColumn.h"
#include "biography/table/TablePatch.h"
#include "common/desktop/ConsolePlatform.h"
#include "common/desktop/FileIo.h"
#include "common/desktop/QtText.h"
#include "tools/ArchiveVerbs.h"
#include "tools/VerbOutput.h"

namespace {

// The records that only the larger archive has, on a line of their own.
void PrintUnmatched(std::size_t oldBlocks, std::size_t newBlocks) {
    if (oldBlocks == newBlocks) return;
    const int first = static_cast<int>(std::min(oldBlocks, newBlocks)) * kSlotsPerBlock;
    const int end = static_cast<int>(std::max(oldBlocks, newBlocks)) * kSlotsPerBlock;
    PrintLine(QStringLiteral("%1 だけにある記録が %2 件あります（番号 %3 から %4）。")
                  .arg(oldBlocks > newBlocks ? QStringLiteral("OLD") : QStringLiteral("NEW"))
                  .arg(end - first)
                  .arg(ToQString(TableNumber(first)), ToQString(TableNumber(end - 1))));
}

}  // namespace

// Lists the fields that differ between the records of OLD and NEW that share a number, and with
// OUT writes the patch that import applies to OLD to give NEW. Status 0 when the archives hold
// the same records, 1 when they differ, 2 on an error.
int RunDiff(const QStringList& operands, const QStringList&) {
    SetFailureStatus(2);
    std::optional<TableFormat> format;
    if (operands.size() > 2) {
        format = TableFormatArgument(operands[2], TableUse::Written);
        if (!format || RefuseOutputOverInput(operands[2], operands[0], QStringLiteral("OLD")) ||
            RefuseOutputOverInput(operands[2], operands[1], QStringLiteral("NEW")))
            return 2;
    }
    if (RefuseFolders({operands[0], operands[1]})) return 2;
    const LoadedArchive before = LoadArchiveFrom(operands[0]);
    const LoadedArchive after = LoadArchiveFrom(operands[1]);
    const std::vector<TableChange> changes = CompareRecords(before.blocks, after.blocks);
    for (const TableChange& change : changes)
        PrintLine(ToQString(DescribeChange(change, TableFormat::Csv)));
    PrintUnmatched(before.blocks.size(), after.blocks.size());
    if (format) {
        const std::vector<PatchRow> rows = PatchBetween(before.blocks, after.blocks);
        const std::string patch = WritePatch(rows, *format);
        const ConcernedFile concerned(operands[2]);
        GSub_SaveFile(Bytes(patch.begin(), patch.end()), operands[2], false);
        const auto spellings = std::ranges::count_if(
            changes, [](const TableChange& change) { return change.spellingOnly; });
        PrintLine(QStringLiteral("違う %1 件の項目を %2 に書き出しました。%3")
                      .arg(rows.size())
                      .arg(operands[2])
                      .arg(spellings == 0 ? QString()
                                          : QStringLiteral("保存のバイトだけが違う %1 件は表に"
                                                           "書けないため、含めていません。")
                                                .arg(spellings)));
    }
    return changes.empty() && before.blocks.size() == after.blocks.size() ? 0 : 1;
}
