/*
 * Walks the fields of all records as one circular sequence, from a starting place forward or
 * backward. At each stop it takes the field's text, gathers hits as spans of the unfolded text,
 * and picks the nearest one on the wanted side. Nothing is kept between calls, so a caller
 * continues by passing the last result back as the new start.
 */
#include "biography/FieldSearch.h"

#include <algorithm>
#include <string>

#include "biography/NameList.h"
#include "biography/SearchFold.h"

namespace {

// Must match the enumerators of SearchField, numbered from 0: row 2, Biography is place 2 * 4 + 3
// = 11, and 11 / 4 and 11 % 4 give both back.
constexpr int kFieldCount = 4;

std::u16string_view FieldText(const RetRecord& record, SearchField field) {
    switch (field) {
        case SearchField::Name:
            return record.Name.text();
        case SearchField::Furigana:
            return record.Furigana.text();
        case SearchField::BirthYear:
            return record.BirthYear.text();
        case SearchField::Biography:
            return record.Text.text();
    }
    return {};
}

struct Span {
    std::size_t start;
    std::size_t length;
};

// How many characters of field its first `folded` folded characters come from: the longest
// prefix whose folding is no longer than that (folding never makes a prefix shorter).
std::size_t OriginalLength(std::u16string_view field, std::size_t folded) {
    std::size_t low = 0, high = field.size();
    while (low < high) {
        // Rounded up so that low = middle always advances; rounded down, low 0 and high 1 would
        // repeat forever.
        const std::size_t middle = (low + high + 1) / 2;
        if (FoldForSearch(field.substr(0, middle)).size() <= folded) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

// Every place where the field holds the text, as typed (letter case folded, one character for
// one) or both folded, in the order they start.
std::vector<Span> HitsIn(std::u16string_view field, const SearchText& search) {
    std::vector<Span> hits;
    const std::u16string& typed = search.caseFolded();
    const std::u16string caseFolded = FoldCase(field);
    for (std::size_t at = caseFolded.find(typed); at != std::u16string::npos;
         at = caseFolded.find(typed, at + 1))
        hits.push_back({at, typed.size()});
    const std::u16string& needle = search.folded();
    const std::u16string folded = FoldForSearch(field);
    if (folded != caseFolded) {
        for (std::size_t at = folded.find(needle); at != std::u16string::npos;
             at = folded.find(needle, at + 1)) {
            // Maps folded positions back to the field: if two characters fold to one, a hit at 0
            // of length 1 gets start 0 and end 2.
            const std::size_t start = OriginalLength(field, at);
            std::size_t end = OriginalLength(field, at + needle.size());
            // No prefix folds to exactly this length when the hit ends inside what one character
            // folds to; that character is then taken whole.
            if (FoldForSearch(field.substr(0, end)).size() < at + needle.size())
                end = std::min(field.size(), end + 1);
            hits.push_back({start, end - start});
        }
    }
    // Both passes can report the same start; the longer span goes first, so a forward search takes
    // it.
    std::sort(hits.begin(), hits.end(), [](const Span& a, const Span& b) {
        return a.start != b.start ? a.start < b.start : a.length > b.length;
    });
    return hits;
}

}  // namespace

std::optional<FieldPlace> FindInFields(const std::vector<RetBlock>& blocks,
                                       std::u16string_view text, const FieldPlace& from,
                                       bool forward) {
    const int rows = static_cast<int>(blocks.size()) * kSlotsPerBlock;
    // Without rows, the clamp below would have an upper bound of -1 and the remainder a divisor of
    // 0.
    if (text.empty() || rows == 0) return std::nullopt;
    const SearchText search(text);
    const int places = rows * kFieldCount;
    const int first =
        std::clamp(from.row, 0, rows - 1) * kFieldCount + static_cast<int>(from.field);
    // Every field once, from's own field first and again last for the part on its other side.
    for (int step = 0; step <= places; ++step) {
        // Going backward, first - step can be negative, and so can its remainder; adding places
        // turns -2 into places - 2.
        const int place = ((forward ? first + step : first - step) % places + places) % places;
        const int row = place / kFieldCount;
        const auto field = static_cast<SearchField>(place % kFieldCount);
        const RetRecord& record = RecordOfLine(blocks, row);
        const std::vector<Span> hits = HitsIn(FieldText(record, field), search);
        auto usable = [&](const Span& hit) {
            // Signed, because from.start may be -1.
            const auto start = static_cast<std::ptrdiff_t>(hit.start);
            if (step == 0) return forward ? start > from.start : start < from.start;
            // The complement of the first visit's test, so a sole hit at from itself is still
            // found, last.
            if (step == places) return forward ? start <= from.start : start >= from.start;
            return true;
        };
        // base() points one past the hit found in reverse, and equals begin() when there is none.
        const auto found = forward ? std::find_if(hits.begin(), hits.end(), usable)
                                   : std::find_if(hits.rbegin(), hits.rend(), usable).base();
        if (forward ? found != hits.end() : found != hits.begin()) {
            const Span& hit = forward ? *found : *(found - 1);
            return FieldPlace{row, field, static_cast<std::ptrdiff_t>(hit.start), hit.length};
        }
    }
    return std::nullopt;
}
