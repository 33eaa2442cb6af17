#pragma once

#include <array>
#include <cstdint>
#include <span>

// The Unicode data that the name list's search folds with (biography/SearchFold.h), as tables:
// SearchFoldTable.cpp is written by tools/search-fold-table/make-search-fold-table from Qt's
// Unicode tables and checked in.
namespace searchfold {

// A character and the one it folds to when letter case is ignored; ascending by character.
struct CaseFold {
    char32_t character;
    char32_t folded;
};
extern const std::span<const CaseFold> kCaseFolds;

// The full-width space U+3000 and the full-width and half-width forms U+FF00 to U+FFEF.
constexpr bool IsWidthForm(char16_t c) {
    return c == 0x3000 || (c >= 0xFF00 && c <= 0xFFEF);
}
constexpr unsigned kFirstForm = 0xFF00;
constexpr unsigned kForms = 0xFFEF - kFirstForm + 1;

// The compatibility decomposition of a width form: one or two characters (second 0 when one);
// a form without one decomposes to itself.
struct Decomposition {
    char16_t first;
    char16_t second;
};
extern const Decomposition kFullWidthSpace;
// Form U+FF00 + k at k.
extern const std::array<Decomposition, kForms> kFormDecompositions;

// The canonical combining class of every character that a decomposition gives and that is not
// a starter (class 0); ascending by character.
struct CombiningClass {
    char16_t character;
    std::uint8_t combiningClass;
};
extern const std::span<const CombiningClass> kCombiningClasses;

// The characters that two of those characters compose to, Hangul aside (composed by rule);
// ascending by first, then second.
struct Composition {
    char16_t first;
    char16_t second;
    char16_t composed;
};
extern const std::span<const Composition> kCompositions;

}  // namespace searchfold
