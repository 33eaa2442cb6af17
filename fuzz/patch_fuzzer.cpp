// Arbitrary bytes as a patch file, read as CSV and as JSON and applied to an archive of one
// block of short records with each choice for conflicts. A patch with a refusal, or with conflicts
// that are refused, leaves every record as it was; conflicts kept are counted as kept; and the same
// patch applied a second time changes nothing, and after --take-theirs finds no conflict.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "biography/table/TablePatch.h"
#include "fuzz/SmallArchive.h"

namespace {

const std::vector<RetBlock>& Original() {
    static const std::vector<RetBlock> blocks = SmallBlocks(1);
    return blocks;
}

// Whether the blocks hold the same records byte for byte, which the same table implies.
bool Same(const std::vector<RetBlock>& a, const std::vector<RetBlock>& b) {
    return std::ranges::equal(
        a, b, [](const RetBlock& x, const RetBlock& y) { return x.Records == y.Records; });
}

void Check(const PatchFile& patch, TableFormat format, PatchConflicts choice) {
    std::vector<RetBlock> blocks = Original();
    const PatchOutcome outcome = ApplyPatch(patch, format, blocks, choice);
    const bool refused = !outcome.refusals.empty() ||
                         (choice == PatchConflicts::Refuse && !outcome.conflicts.empty());
    if (refused) {
        if (!Same(blocks, Original())) std::abort();
        return;
    }
    if (choice == PatchConflicts::KeepMine &&
        outcome.kept != static_cast<int>(outcome.conflicts.size()))
        std::abort();
    // Applied once more, the patch finds its own changes in place.
    const std::vector<RetBlock> once = blocks;
    const PatchOutcome again = ApplyPatch(patch, format, blocks, PatchConflicts::KeepMine);
    if (!again.refusals.empty() || again.applied != 0 || !Same(blocks, once)) std::abort();
    if (choice == PatchConflicts::TakeTheirs && !again.conflicts.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    for (const TableFormat format : {TableFormat::Csv, TableFormat::Json}) {
        if (!IsPatchTable(file, format)) continue;
        const PatchFile patch = ReadPatch(file, format);
        for (const PatchConflicts choice :
             {PatchConflicts::Refuse, PatchConflicts::KeepMine, PatchConflicts::TakeTheirs})
            Check(patch, format, choice);
    }
    return 0;
}
