#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "biography/RetBlock.h"
#include "biography/table/TableChange.h"
#include "biography/table/TableColumn.h"
#include "common/Failure.h"

// A patch: for each cell that differs between two archives, what it was and what it becomes, a
// row per cell with the columns 番号, 武将名 (the name in the old archive, for people), 列,
// 変更前 and 変更後 (in JSON the keys number, name, column, before and after, in that order). A
// change of the number of blocks (registered or deleted at the end) is a row of its own before
// the cells, its 列 ブロック数 (JSON: blocks), its 番号 and 武将名 empty (JSON: null and ""), its
// texts the two counts. The cells of a registered block are given from the placeholders that
// 登録 puts there.

// One row of a patch.
struct PatchRow {
    int line = 0;         // CSV: the sheet row (the header is row 1); JSON: the element, from 1
    bool blocks = false;  // the row of the number of blocks; else a cell's
    int number = 0;
    std::u16string name;
    TableColumn column = TableColumn::Name;
    std::u16string before;
    std::u16string after;
};

// Whether a table file is a patch: its header row (in JSON its first object) names 変更前 and
// 変更後 (before and after).
bool IsPatchTable(std::string_view file, TableFormat format);

// The rows of the patch that turns the blocks before into the blocks after: the number of blocks
// when it changes, then every cell whose text differs, in record and column order.
std::vector<PatchRow> PatchBetween(const std::vector<RetBlock>& before,
                                   const std::vector<RetBlock>& after);
// The patch's file.
std::string WritePatch(const std::vector<PatchRow>& rows, TableFormat format);

// The rows of a patch file, or every refusal of it in file order.
struct PatchFile {
    std::vector<PatchRow> rows;
    std::vector<InputRefused> refusals;
};
PatchFile ReadPatch(std::string_view file, TableFormat format);

// What to do with a cell whose value in the archive is neither the patch's 変更前 nor its 変更後.
enum class PatchConflicts { Refuse, KeepMine, TakeTheirs };

// A cell (or the number of blocks) that the archive holds otherwise than the patch expects.
struct PatchConflict {
    PatchRow row;
    std::u16string holds;  // what the archive holds
};

// What applying a patch did, or would do.
struct PatchOutcome {
    int applied = 0;         // cells (and the number of blocks) changed as the patch gives them
    int alreadyApplied = 0;  // those that held 変更後 already
    int kept = 0;            // conflicts kept as the archive has them (--keep-mine)
    struct BlockCount {
        std::size_t before;
        std::size_t after;
    };
    std::optional<BlockCount> blockCount;  // when the number of blocks changed
    std::vector<TableChange> changes;      // the cells changed, in the patch's order
    std::vector<PatchConflict> conflicts;
    std::vector<InputRefused> refusals;
};

// Applies a patch as a three-way merge: a cell that holds 変更前 takes 変更後, one that holds
// 変更後 already stays, one that holds something else is a conflict. All or nothing: a file with
// a refusal, or with conflicts under PatchConflicts::Refuse, leaves the blocks as they were, and
// the outcome lists every refusal or conflict. Refused: a malformed file; a missing column; a
// 列 that names no text column; a number not in the archive (after the patch's own change of
// the number of blocks) or a cell given twice; a count of blocks beyond the window's limits;
// and a new text that a table could not store either (CellCheck.h).
PatchOutcome ApplyPatch(const PatchFile& patch, TableFormat format, std::vector<RetBlock>& blocks,
                        PatchConflicts choice);

// A conflict as one line: where, what the archive holds, what the patch expected and what it
// brings, each as an excerpt around the first character where the archive differs.
std::u16string DescribeConflict(const PatchConflict& conflict, TableFormat format);
// The line that tells that a patch was not applied for its conflicts.
std::u16string DescribeConflicts(std::size_t count);
// The line that tells that the number of blocks changes, 「ブロック数: 3 → 4」.
std::u16string DescribeBlockCount(std::size_t before, std::size_t after);

// The counts of an outcome, 「当てた項目 5 件、当て済み 2 件、残した項目 1 件」.
std::u16string PatchCounts(const PatchOutcome& outcome);
// The one line of a patch applied and saved to savedTo, or, when it changed nothing, that
// nothing was written there.
std::u16string DescribePatchApplied(const PatchOutcome& outcome, std::u16string_view savedTo);
// The line of a dry run of a patch.
std::u16string DescribePatchDryRun(const PatchOutcome& outcome);
// The line of a patch applied to an archive that is not saved yet (the editor's).
std::u16string DescribePatchTaken(const PatchOutcome& outcome);
