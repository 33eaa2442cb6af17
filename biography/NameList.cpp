#include "biography/NameList.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace {
const QString kSeparator = QStringLiteral(" - ");

// The full-width space and the block of full-width and half-width forms.
bool IsWidthForm(QChar c) {
    return c.unicode() == 0x3000 || (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF);
}
}  // namespace

QString FormatNameLine(int index, const QString& name) {
    // Built in one allocation: the list formats a line each time it shows it.
    char digits[16];
    const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), index);
    const qsizetype length = end - digits;
    constexpr qsizetype kWidth = 4;
    QString line;
    line.reserve(std::max(length, kWidth) + kSeparator.size() + name.size());
    line.fill(u'0', std::max<qsizetype>(kWidth - length, 0));
    line.append(QLatin1StringView(digits, length)).append(kSeparator).append(name);
    return line;
}

QString FoldForSearch(const QString& text) {
    QString folded;
    folded.reserve(text.size());
    for (qsizetype begin = 0; begin < text.size();) {
        const bool widthForms = IsWidthForm(text[begin]);
        qsizetype end = begin + 1;
        while (end < text.size() && IsWidthForm(text[end]) == widthForms) ++end;
        const QString run = text.mid(begin, end - begin);
        folded += widthForms ? run.normalized(QString::NormalizationForm_KC) : run;
        begin = end;
    }
    return folded.toCaseFolded();
}

// Folding may join letters (a half-width letter with its voiced mark), so a name that holds the
// text as it was typed matches as well; that can differ only for a text with width forms.
SearchText::SearchText(const QString& text)
    : text_(text),
      folded_(FoldForSearch(text)),
      typedFormMatters_(folded_ != text.toCaseFolded()) {}

bool SearchText::foundIn(const QString& candidate) const {
    return FoldForSearch(candidate).contains(folded_) ||
           (typedFormMatters_ && candidate.contains(text_, Qt::CaseInsensitive));
}

int FindNextName(int count, int selected, const QString& text,
                 const std::function<const QString&(int)>& nameOf) {
    if (text.isEmpty() || count <= 0) return -1;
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
