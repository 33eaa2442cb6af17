/*
 * Folds search text in two independent ways. Case folding maps one character to one: basic-plane
 * units through a direct table built on first use, surrogate pairs by binary search in the sorted
 * fold table. Width forms are decomposed through a table, their marks put in order, and the result
 * recombined onto the last starter. The binary searches depend on their tables staying in
 * ascending order.
 */
#include "biography/SearchFold.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "biography/SearchFoldTable.h"
#include "common/Utf16.h"

namespace {

// The folded unit of every character of the basic plane, built at the first search.
struct BasicPlaneFolds {
    std::vector<char16_t> folded = std::vector<char16_t>(0x10000);

    // Every unit first maps to itself, so characters without a fold pass through unchanged; folds
    // beyond the basic plane are left to FoldedSupplementary.
    BasicPlaneFolds() {
        for (unsigned unit = 0; unit < 0x10000; ++unit) folded[unit] = static_cast<char16_t>(unit);
        for (const searchfold::CaseFold& fold : searchfold::kCaseFolds) {
            if (fold.character < 0x10000)
                folded[fold.character] = static_cast<char16_t>(fold.folded);
        }
    }
};

const BasicPlaneFolds& Folds() {
    // The static is initialised once, even when several threads make their first search at the
    // same moment, and is not changed afterwards.
    static const std::unique_ptr<const BasicPlaneFolds> folds =
        std::make_unique<const BasicPlaneFolds>();
    return *folds;
}

char32_t FoldedSupplementary(char32_t character) {
    const auto found = std::lower_bound(
        searchfold::kCaseFolds.begin(), searchfold::kCaseFolds.end(), character,
        [](const searchfold::CaseFold& fold, char32_t wanted) { return fold.character < wanted; });
    return found != searchfold::kCaseFolds.end() && found->character == character ? found->folded
                                                                                  : character;
}

int CombiningClassOf(char16_t character) {
    for (const searchfold::CombiningClass& entry : searchfold::kCombiningClasses) {
        if (entry.character == character) return entry.combiningClass;
    }
    return 0;
}

// Hangul syllables are composed by rule: a leading consonant and a vowel make a syllable, which
// a trailing consonant completes.
constexpr char16_t kSyllableBase = 0xAC00;
constexpr char16_t kLeadBase = 0x1100, kVowelBase = 0x1161, kTrailBase = 0x11A7;
constexpr int kLeads = 19, kVowels = 21, kTrails = 28;
constexpr int kSyllables = kLeads * kVowels * kTrails;

// The Hangul rules come before the table, which holds no Hangul. U+1112 and U+1161 give 0xAC00 +
// (18 * 21 + 0) * 28 = U+D558; that with U+11AB, 4 past kTrailBase, gives U+D55C.
std::optional<char16_t> Composed(char16_t first, char16_t second) {
    if (first >= kLeadBase && first < kLeadBase + kLeads && second >= kVowelBase &&
        second < kVowelBase + kVowels)
        return static_cast<char16_t>(
            kSyllableBase + ((first - kLeadBase) * kVowels + second - kVowelBase) * kTrails);
    // A remainder of 0 means the syllable has no trailing consonant yet. kTrailBase itself stands
    // for none, hence the strict comparison.
    if (first >= kSyllableBase && first < kSyllableBase + kSyllables &&
        (first - kSyllableBase) % kTrails == 0 && second > kTrailBase &&
        second < kTrailBase + kTrails)
        return static_cast<char16_t>(first + second - kTrailBase);
    const searchfold::Composition wanted{first, second, 0};
    const auto found =
        std::lower_bound(searchfold::kCompositions.begin(), searchfold::kCompositions.end(), wanted,
                         [](const auto& a, const auto& b) {
                             return a.first != b.first ? a.first < b.first : a.second < b.second;
                         });
    if (found != searchfold::kCompositions.end() && found->first == first &&
        found->second == second)
        return found->composed;
    return std::nullopt;
}

}  // namespace

void AppendCaseFolded(std::u16string_view text, std::u16string& out) {
    const std::vector<char16_t>& folded = Folds().folded;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char16_t unit = text[k];
        if (IsHighSurrogate(unit) && k + 1 < text.size() && IsLowSurrogate(text[k + 1])) {
            // The increment consumes the low surrogate, so a pair is folded once and gives two
            // units again.
            const char32_t character = FoldedSupplementary(CharacterOfSurrogates(unit, text[++k]));
            out.push_back(HighSurrogateOf(character));
            out.push_back(LowSurrogateOf(character));
        } else {
            out.push_back(folded[unit]);
        }
    }
}

std::u16string FoldCase(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    AppendCaseFolded(text, out);
    return out;
}

// Every unit of forms must satisfy IsWidthForm: any other would index outside kFormDecompositions.
// Text already in out is never joined with, since starter begins unset.
void AppendComposedWidthForms(std::u16string_view forms, std::u16string& out) {
    std::u16string decomposed;
    decomposed.reserve(forms.size() * 2);
    for (const char16_t form : forms) {
        const searchfold::Decomposition& decomposition =
            form == 0x3000 ? searchfold::kFullWidthSpace
                           : searchfold::kFormDecompositions[form - searchfold::kFirstForm];
        decomposed.push_back(decomposition.first);
        if (decomposition.second) decomposed.push_back(decomposition.second);
    }
    // The canonical order: marks that follow one another sorted by their class, stably.
    for (std::size_t k = 1; k < decomposed.size(); ++k) {
        const int combiningClass = CombiningClassOf(decomposed[k]);
        if (combiningClass == 0) continue;
        // A starter's class 0 is never the greater one, so marks do not cross a starter, and the
        // strict comparison keeps marks of equal class in their order.
        for (std::size_t j = k; j > 0 && CombiningClassOf(decomposed[j - 1]) > combiningClass; --j)
            std::swap(decomposed[j - 1], decomposed[j]);
    }
    // Each character joins the last starter unless a character between them blocks it: a
    // starter, or a mark of its class or higher. between is the class of the last character
    // after the starter, -1 when none follows it.
    std::size_t starter = std::u16string::npos;
    int between = -1;
    for (const char16_t character : decomposed) {
        const int combiningClass = CombiningClassOf(character);
        // With between at -1 even two starters may join, as Hangul letters do. For ｶﾞ, カ is the
        // starter and the voiced mark composes with it to ガ.
        if (starter != std::u16string::npos && (between < 0 || between < combiningClass)) {
            if (const std::optional<char16_t> composed = Composed(out[starter], character)) {
                out[starter] = *composed;
                // A joined character is not appended and leaves between alone, so the next one can
                // still join the new composite.
                continue;
            }
        }
        if (combiningClass == 0) {
            starter = out.size();
            between = -1;
        } else if (starter != std::u16string::npos) {
            between = combiningClass;
        }
        out.push_back(character);
    }
}
