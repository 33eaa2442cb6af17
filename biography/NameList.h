#pragma once

#include <functional>
#include <string>
#include <string_view>

// A line of the name list: the index zero-padded to four digits, " - ", the name.
std::u16string FormatNameLine(int index, std::u16string_view name);

// A search text as the name list's search compares it with a name (FindNextName).
class SearchText {
public:
    explicit SearchText(std::u16string_view text);
    bool foundIn(std::u16string_view candidate) const;
    // The text with its letter case folded, and fully folded (FoldForSearch).
    const std::u16string& caseFolded() const { return text_; }
    const std::u16string& folded() const { return folded_; }

private:
    std::u16string text_;  // letter case folded
    std::u16string folded_;
    bool typedFormMatters_;
};

// The next of count names, after the selected one and wrapping to the top, that contains text,
// ignoring letter case, or contains it once both are folded; -1 when none does or text is empty.
// nameOf(i) gives name i.
int FindNextName(int count, int selected, std::u16string_view text,
                 const std::function<const std::u16string&(int)>& nameOf);
// The same going up: the first before the selected one, wrapping to the bottom.
int FindPreviousName(int count, int selected, std::u16string_view text,
                     const std::function<const std::u16string&(int)>& nameOf);

// The form in which names and search texts are compared: full-width and half-width forms folded
// to their plain ones (full-width Latin, digits and space, half-width katakana) and letter case
// folded; other characters stay as they are.
std::u16string FoldForSearch(std::u16string_view text);
