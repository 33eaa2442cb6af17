#include "biography/NameList.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "biography/SearchFold.h"
#include "biography/SearchFoldTable.h"

namespace {
constexpr std::u16string_view kSeparator = u" - ";
}  // namespace

namespace {

constexpr std::size_t kIndexWidth = 4;

// The index's decimal digits at digits, and how many they are.
std::size_t IndexDigits(int index, char (&digits)[16]) {
    const char* const end = std::to_chars(std::begin(digits), std::end(digits), index).ptr;
    return static_cast<std::size_t>(end - digits);
}

}  // namespace

std::size_t NameLineLength(int index, std::u16string_view name) {
    char digits[16];
    return std::max(IndexDigits(index, digits), kIndexWidth) + kSeparator.size() + name.size();
}

void WriteNameLine(int index, std::u16string_view name, char16_t* out) {
    char digits[16];
    const std::size_t length = IndexDigits(index, digits);
    out = std::fill_n(out, kIndexWidth > length ? kIndexWidth - length : 0, u'0');
    out = std::copy(digits, digits + length, out);
    out = std::copy(kSeparator.begin(), kSeparator.end(), out);
    std::copy(name.begin(), name.end(), out);
}

std::u16string FormatNameLine(int index, std::u16string_view name) {
    // Built in one allocation: the list formats a line each time it shows it.
    std::u16string line(NameLineLength(index, name), u'\0');
    WriteNameLine(index, name, line.data());
    return line;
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

int FindNextName(int count, int selected, std::u16string_view text,
                 const std::function<const std::u16string&(int)>& nameOf) {
    if (text.empty() || count <= 0) return -1;
    const SearchText search(text);
    auto matches = [&](int index) { return search.foundIn(nameOf(index)); };
    const int start = selected >= 0 && selected < count - 1 ? selected + 1 : 0;
    for (int index = start; index < count; ++index) {
        if (matches(index)) return index;
    }
    for (int index = 0; index < start; ++index) {
        if (matches(index)) return index;
    }
    return -1;
}
