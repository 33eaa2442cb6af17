#pragma once

#include <string>
#include <string_view>

// text with the letter case of every character folded (A and a, Ä and ä, Ａ and ａ compare
// equal), one character for one, as Unicode's simple case folding does. A surrogate without its
// partner stays as it is.
std::u16string FoldCase(std::u16string_view text);
void AppendCaseFolded(std::u16string_view text, std::u16string& out);

// The compatibility composition (NFKC) of a text made of width forms only: the full-width space
// U+3000 and the full-width and half-width forms U+FF00 to U+FFEF. Full-width Latin, digits and
// the space become their plain forms, half-width katakana full-width ones with a voiced mark
// joined to its letter (ｶﾞ is ガ), half-width Hangul letters conjoining ones composed into
// syllables.
void AppendComposedWidthForms(std::u16string_view forms, std::u16string& out);
