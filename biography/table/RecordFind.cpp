#include "biography/table/RecordFind.h"

#include <algorithm>

#include "biography/NameList.h"
#include "biography/SearchFold.h"
#include "biography/table/TableCell.h"

namespace {

// Where text lies in a field, as near as folding lets tell: where it is as typed, else where
// the folded text lies in the folded field.
std::size_t PlaceOf(std::u16string_view field, const SearchText& text) {
    const std::size_t typed = FoldCase(field).find(text.caseFolded());
    if (typed != std::u16string::npos) return typed;
    const std::size_t folded = FoldForSearch(field).find(text.folded());
    return folded != std::u16string::npos ? folded : 0;
}

}  // namespace

std::vector<FoundText> FindInRecords(const std::vector<RetBlock>& blocks,
                                     std::u16string_view text) {
    std::vector<FoundText> found;
    if (text.empty()) return found;
    const SearchText search(text);
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        for (std::size_t s = 0; s < kSlotsPerBlock; ++s) {
            const RetRecord& record = blocks[b].Records[s];
            for (const TableColumn column : kTextColumns) {
                const std::u16string_view field = ColumnText(record, column);
                if (!search.foundIn(field)) continue;
                found.push_back({static_cast<int>(b * kSlotsPerBlock + s),
                                 std::u16string(ColumnText(record, TableColumn::Name)), column,
                                 CellExcerptAround(field, PlaceOf(field, search))});
            }
        }
    }
    return found;
}
