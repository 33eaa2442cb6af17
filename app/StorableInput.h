#pragma once

#include <QPlainTextEdit>

class QLineEdit;

// The editing boxes never take a character that code page 932 cannot store. An entry that holds
// one, typed, pasted, dropped or committed by an input method, is refused whole: the box keeps
// the text it had, and the user is told the first such character (ShowUnstorableCharacter).

// Gives a one-line box a validator that refuses such a change.
void RefuseUnstorableInput(QLineEdit* box);

// The multi-line biography box; an entry is checked in the form it would be stored in
// (BiographyFromBox). Pastes and drops take text only (PastedText.h).
class StorableTextEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};
