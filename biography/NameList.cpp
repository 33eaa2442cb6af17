#include "biography/NameList.h"

#include "biography/SearchFold.h"
#include "biography/SearchFoldTable.h"
#include "common/Decimal.h"

std::u16string FormatNameLine(int index, std::u16string_view name) {
    return DecimalText(index, 4) + u" - " + std::u16string(name);
}

std::u16string FoldForSearch(std::u16string_view text) {
    std::u16string folded;
    folded.reserve(text.size());
    std::u16string composed;
    for (std::size_t begin = 0; begin < text.size();) {
        const bool widthForms = searchfold::IsWidthForm(text[begin]);
        std::size_t end = begin + 1;
        while (end < text.size() && searchfold::IsWidthForm(text[end]) == widthForms) ++end;
        const std::u16string_view run = text.substr(begin, end - begin);
        if (widthForms) {
            composed.clear();
            AppendComposedWidthForms(run, composed);
            AppendCaseFolded(composed, folded);
        } else {
            AppendCaseFolded(run, folded);
        }
        begin = end;
    }
    return folded;
}

// Folding may join letters (a half-width letter with its voiced mark), so a name that holds the
// text as it was typed matches as well; that can differ only for a text with width forms.
SearchText::SearchText(std::u16string_view text)
    : text_(FoldCase(text)), folded_(FoldForSearch(text)), typedFormMatters_(folded_ != text_) {}

bool SearchText::foundIn(std::u16string_view candidate) const {
    return FoldForSearch(candidate).find(folded_) != std::u16string::npos ||
           (typedFormMatters_ && FoldCase(candidate).find(text_) != std::u16string::npos);
}

namespace {

// The first of count names from the one after (step 1) or before (step -1) the selected one,
// going that way and wrapping, that holds text; the selected name itself last.
int FindName(int count, int selected, std::u16string_view text,
             const std::function<const std::u16string&(int)>& nameOf, int step) {
    if (text.empty() || count <= 0) return -1;
    const SearchText search(text);
    const bool inList = selected >= 0 && selected < count;
    const int first = step > 0 ? (inList && selected < count - 1 ? selected + 1 : 0)
                               : (inList && selected > 0 ? selected - 1 : count - 1);
    for (int k = 0; k < count; ++k) {
        const int index = ((first + step * k) % count + count) % count;
        if (search.foundIn(nameOf(index))) return index;
    }
    return -1;
}

}  // namespace

int FindNextName(int count, int selected, std::u16string_view text,
                 const std::function<const std::u16string&(int)>& nameOf) {
    return FindName(count, selected, text, nameOf, 1);
}

int FindPreviousName(int count, int selected, std::u16string_view text,
                     const std::function<const std::u16string&(int)>& nameOf) {
    return FindName(count, selected, text, nameOf, -1);
}
