#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "biography/RetBlock.h"
#include "biography/table/TableImport.h"
#include "biography/table/TablePatch.h"

// A table file applied to an archive, whichever kind it is: a table of whole records (an export
// edited in a spreadsheet) or a patch, told apart by its header (IsPatchTable).
struct TableApplication {
    bool patch = false;
    TableImport table;     // a table of whole records
    PatchOutcome patched;  // a patch
    PatchConflicts choice = PatchConflicts::Refuse;

    const std::vector<InputRefused>& refusals() const {
        return patch ? patched.refusals : table.refusals;
    }
    const std::vector<TableChange>& changes() const {
        return patch ? patched.changes : table.changes;
    }
    // Whether a patch was refused for its conflicts (PatchConflicts::Refuse).
    bool stoppedByConflicts() const {
        return patch && choice == PatchConflicts::Refuse && !patched.conflicts.empty();
    }
    // Whether the blocks changed.
    bool changed() const {
        if (!refusals().empty() || stoppedByConflicts()) return false;
        return patch ? patched.applied > 0 : table.summary.changedRecords > 0;
    }
};

// Applies a table file to the blocks (ImportRecordTable, or ApplyPatch with choice for its
// conflicts), all or nothing.
TableApplication ApplyTableFile(std::string_view file, TableFormat format,
                                std::vector<RetBlock>& blocks, PatchConflicts choice);

// The lines that tell what a table does, one per change, before anything is saved: a patch's
// change of the number of blocks first, then every cell it changes (DescribeChange), then a
// patch's conflicts (DescribeConflict). A change of a cell that differs in opened (the archive as
// it was opened, before the edits that blocks holds) from the blocks' is marked: it reverts an
// edit made since, or overwrites it.
std::vector<std::u16string> PreviewLines(const TableApplication& application, TableFormat format,
                                         const std::vector<RetBlock>& opened);
