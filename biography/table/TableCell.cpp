#include "biography/table/TableCell.h"

#include "biography/ControlCharacters.h"
#include "biography/ShownCarriageReturn.h"
#include "common/Utf16.h"

namespace {

constexpr std::size_t kExcerptLength = 40;
constexpr char16_t kEllipsis = 0x2026;

}  // namespace

bool CellIsStored(std::u16string_view cell) {
    constexpr char16_t kStoredOtherwise[] = {u'\r', kShownCarriageReturn};
    return cell.find_first_of(std::u16string_view(kStoredOtherwise, 2)) == cell.npos;
}

std::u16string StoredFromCell(std::u16string_view cell) {
    const char16_t shown = kShownCarriageReturn;
    std::u16string stored;
    stored.reserve(cell.size());
    for (std::size_t k = 0; k < cell.size(); ++k) {
        if (cell[k] == u'\r' && k + 1 < cell.size() && cell[k + 1] == u'\n') continue;
        stored += cell[k] == shown ? u'\r' : cell[k];
    }
    return stored;
}

std::u16string CellExcerpt(std::u16string_view cell) {
    if (cell.size() <= kExcerptLength) return EscapeControlCharacters(cell);
    std::size_t cut = kExcerptLength;
    if (IsHighSurrogate(cell[cut - 1])) --cut;
    return EscapeControlCharacters(cell.substr(0, cut)) + kEllipsis;
}
