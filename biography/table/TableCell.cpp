/*
 * Converts cells to stored text and cuts excerpts of them for messages. The cuts count UTF-16
 * units, and each one moves by a unit where it would part a surrogate pair. CellExcerptAround is
 * meant to be given the place that FirstDifference finds, so that a long text shows its change.
 */
#include "biography/table/TableCell.h"

#include <algorithm>

#include "biography/ControlCharacters.h"
#include "biography/ShownCarriageReturn.h"
#include "common/Utf16.h"

namespace {

constexpr std::size_t kExcerptBefore = 15;
constexpr std::size_t kExcerptLength = 40;
constexpr char16_t kEllipsis = 0x2026;

}  // namespace

bool CellIsStored(std::u16string_view cell) {
    constexpr char16_t kStoredOtherwise[] = {u'\r', kShownCarriageReturn};
    // The length is given because the array has no terminating zero.
    return cell.find_first_of(std::u16string_view(kStoredOtherwise, 2)) == cell.npos;
}

std::u16string StoredFromCell(std::u16string_view cell) {
    const char16_t shown = kShownCarriageReturn;
    std::u16string stored;
    stored.reserve(cell.size());
    for (std::size_t k = 0; k < cell.size(); ++k) {
        // Only a CR directly before an LF is dropped; a lone CR is kept as it is.
        if (cell[k] == u'\r' && k + 1 < cell.size() && cell[k + 1] == u'\n') continue;
        stored += cell[k] == shown ? u'\r' : cell[k];
    }
    return stored;
}

std::u16string CellExcerpt(std::u16string_view cell) {
    if (cell.size() <= kExcerptLength) return EscapeControlCharacters(cell);
    std::size_t cut = kExcerptLength;
    // If unit 39 opens a pair, the excerpt ends after 39 units, not 40.
    if (IsHighSurrogate(cell[cut - 1])) --cut;
    return EscapeControlCharacters(cell.substr(0, cut)) + kEllipsis;
}

std::u16string CellExcerptAround(std::u16string_view field, std::size_t place) {
    place = std::min(place, field.size());
    // Place 20 starts at 5; place 10 starts at 0, since the unsigned subtraction would wrap.
    std::size_t start = place > kExcerptBefore ? place - kExcerptBefore : 0;
    if (start > 0 && IsLowSurrogate(field[start])) --start;
    std::size_t length = std::min(kExcerptLength, field.size() - start);
    if (start + length < field.size() && IsHighSurrogate(field[start + length - 1])) --length;
    std::u16string excerpt = CellExcerpt(field.substr(start, length));
    if (excerpt.ends_with(kEllipsis)) excerpt.pop_back();
    return (start > 0 ? std::u16string(1, kEllipsis) : std::u16string()) + excerpt +
           (start + length < field.size() ? std::u16string(1, kEllipsis) : std::u16string());
}

std::size_t FirstDifference(std::u16string_view a, std::u16string_view b) {
    const auto [inA, inB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    auto place = static_cast<std::size_t>(inA - a.begin());
    // Two characters can share a high surrogate and differ in the low one; stepping back keeps the
    // pair whole.
    if (place > 0 && IsHighSurrogate(a[place - 1])) --place;
    return place;
}
