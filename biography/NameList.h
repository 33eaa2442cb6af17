#pragma once

#include <QString>
#include <QStringList>

// A line of the name list: the index zero-padded to four digits, " - ", the name.
QString FormatNameLine(int index, const QString& name);

// The name part of a line: everything after the first " - " (the eighth character on for the
// four-digit numbers, later for numbers of five digits).
QString NameOfLine(const QString& line);

// The line after the record's name changed: its number and " - " kept, the new name after them.
QString RenamedLine(const QString& line, const QString& newName);

// The next line, after the selected one and wrapping to the top, whose name contains text,
// ignoring letter case, or contains it once both are folded; -1 when none does or text is empty.
int FindNextName(const QStringList& lines, int selected, const QString& text);

// The form in which names and search texts are compared: full-width and half-width forms folded
// to their plain ones (full-width Latin, digits and space, half-width katakana) and letter case
// folded; other characters stay as they are.
QString FoldForSearch(const QString& text);

// FindNextName with each line's name already folded with FoldForSearch.
int FindNextMatch(const QStringList& lines, const QStringList& foldedNames, int selected,
                  const QString& text);
