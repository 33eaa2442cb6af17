#include "biography/NameList.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace {
const QString kSeparator = QStringLiteral(" - ");

// Where the name begins: after the first " - ", or at the end of a line without one.
qsizetype NameStart(const QString& line) {
    const qsizetype separator = line.indexOf(kSeparator);
    return separator < 0 ? line.size() : separator + kSeparator.size();
}

// The full-width space and the block of full-width and half-width forms.
bool IsWidthForm(QChar c) {
    return c.unicode() == 0x3000 || (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF);
}
}  // namespace

QString FormatNameLine(int index, const QString& name) {
    // Built in one allocation: the list is filled with up to 10,000 of them at start-up.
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

QString NameOfLine(const QString& line) {
    return line.mid(NameStart(line));
}

QString RenamedLine(const QString& line, const QString& newName) {
    return line.left(NameStart(line)) + newName;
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

int FindNextMatch(const QStringList& lines, const QStringList& foldedNames, int selected,
                  const QString& text) {
    const int count = static_cast<int>(lines.size());
    if (text.isEmpty() || count == 0) return -1;
    const QString foldedText = FoldForSearch(text);
    // Folding may join letters (a half-width letter with its voiced mark), so a name that holds
    // the text as it was typed matches as well; that can differ only for a text with width forms.
    const bool typedFormMatters = foldedText != text.toCaseFolded();
    auto matches = [&](int line) {
        if (foldedNames[line].contains(foldedText)) return true;
        if (!typedFormMatters) return false;
        const QString& whole = lines[line];
        return QStringView(whole).mid(NameStart(whole)).contains(text, Qt::CaseInsensitive);
    };
    const int start = selected >= 0 && selected < count - 1 ? selected + 1 : 0;
    for (int line = start; line < count; ++line) {
        if (matches(line)) return line;
    }
    for (int line = 0; line < start; ++line) {
        if (matches(line)) return line;
    }
    return -1;
}

int FindNextName(const QStringList& lines, int selected, const QString& text) {
    QStringList foldedNames;
    foldedNames.reserve(lines.size());
    for (const QString& line : lines) foldedNames.append(FoldForSearch(NameOfLine(line)));
    return FindNextMatch(lines, foldedNames, selected, text);
}
