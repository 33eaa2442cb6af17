#pragma once

#include <QString>
#include <functional>

// A line of the name list: the index zero-padded to four digits, " - ", the name.
QString FormatNameLine(int index, const QString& name);

// A search text as the name list's search compares it with a name (FindNextName).
class SearchText {
public:
    explicit SearchText(const QString& text);
    bool foundIn(const QString& candidate) const;

private:
    QString text_;
    QString folded_;
    bool typedFormMatters_;
};

// The next of count names, after the selected one and wrapping to the top, that contains text,
// ignoring letter case, or contains it once both are folded; -1 when none does or text is empty.
// nameOf(i) gives name i.
int FindNextName(int count, int selected, const QString& text,
                 const std::function<const QString&(int)>& nameOf);

// The form in which names and search texts are compared: full-width and half-width forms folded
// to their plain ones (full-width Latin, digits and space, half-width katakana) and letter case
// folded; other characters stay as they are.
QString FoldForSearch(const QString& text);
