#include "biography/NameList.h"

namespace {
const QString kSeparator = QStringLiteral(" - ");
}

QString FormatNameLine(int index, const QString& name) {
    return QStringLiteral("%1").arg(index, 4, 10, QLatin1Char('0')) + kSeparator + name;
}

QString NameOfLine(const QString& line) {
    const qsizetype separator = line.indexOf(kSeparator);
    return separator < 0 ? QString() : line.mid(separator + kSeparator.size());
}

QString RenamedLine(const QString& line, const QString& newName) {
    const qsizetype separator = line.indexOf(kSeparator);
    const qsizetype kept = separator < 0 ? line.size() : separator + kSeparator.size();
    return line.left(kept) + newName;
}

QString FoldForSearch(const QString& text) {
    return text.normalized(QString::NormalizationForm_KC).toCaseFolded();
}

int FindNextFolded(const QStringList& foldedNames, int selected, const QString& foldedText) {
    const int count = static_cast<int>(foldedNames.size());
    if (foldedText.isEmpty() || count == 0) return -1;
    const int start = selected >= 0 && selected < count - 1 ? selected + 1 : 0;
    for (int line = start; line < count; ++line) {
        if (foldedNames[line].contains(foldedText)) return line;
    }
    for (int line = 0; line < start; ++line) {
        if (foldedNames[line].contains(foldedText)) return line;
    }
    return -1;
}

int FindNextName(const QStringList& lines, int selected, const QString& text) {
    QStringList foldedNames;
    foldedNames.reserve(lines.size());
    for (const QString& line : lines) foldedNames.append(FoldForSearch(NameOfLine(line)));
    return FindNextFolded(foldedNames, selected, FoldForSearch(text));
}
