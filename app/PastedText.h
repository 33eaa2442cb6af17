#pragma once

class QLineEdit;
class QMenu;
class QMimeData;

// Pastes and drops take text only. Qt offers a list of files or links as text as well, and data
// without any format at all (an empty clipboard, a selection whose owner has gone) reaches its
// text boxes too; neither is text a person meant to type.

// Whether data offered by a paste or a drop holds plain text of its own; null holds none.
bool HoldsText(const QMimeData* data);

// A one-line box's standard context menu, deleted when it closes, with 貼り付け disabled while the
// clipboard holds no text.
QMenu* TextOnlyContextMenu(QLineEdit* box);

// Makes a one-line box ignore a paste (keys, middle click, context menu) or a drop of what holds
// no text, and take of a text only its first line, refusing one with a control character (a tab)
// with its message (48, "入力エラー").
void PasteOnlyText(QLineEdit* box);
