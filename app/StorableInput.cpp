#include "app/StorableInput.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QValidator>
#include <optional>

#include "app/PastedText.h"
#include "biography/Cp932.h"
#include "biography/ShownCarriageReturn.h"
#include "biography/desktop/UnstorableText.h"
#include "common/desktop/QtText.h"

namespace {

// The first character of text that code page 932 cannot store (FirstUnstorableCharacter).
std::optional<QString> UnstorableIn(const QString& text) {
    const std::optional<std::u16string> character = FirstUnstorableCharacter(ViewOf(text));
    if (!character) return std::nullopt;
    return ToQString(*character);
}

// Refuses a text with a character code page 932 cannot store, and keeps that character for the
// message. QLineEdit then undoes the whole change and reports inputRejected.
class StorableTextValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override {
        refused_ = UnstorableIn(input);
        return refused_ ? Invalid : Acceptable;
    }
    const std::optional<QString>& refused() const { return refused_; }

private:
    mutable std::optional<QString> refused_;
};

std::optional<QString> UnstorableInBiography(const QString& entry) {
    return UnstorableIn(ToQString(StoreShownText(ViewOf(entry))));
}

}  // namespace

void RefuseUnstorableInput(QLineEdit* box) {
    auto* validator = new StorableTextValidator(box);
    box->setValidator(validator);
    QObject::connect(box, &QLineEdit::inputRejected, box, [validator] {
        if (validator->refused()) ShowUnstorableCharacter(*validator->refused());
    });
}

void StorableTextEdit::keyPressEvent(QKeyEvent* event) {
    if (const std::optional<QString> refused = UnstorableInBiography(event->text())) {
        event->accept();
        ShowUnstorableCharacter(*refused);
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// A commit is refused whole; the composition it ends is closed all the same.
void StorableTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    const std::optional<QString> refused = UnstorableInBiography(event->commitString());
    if (!refused) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent withoutCommit(event->preeditString(), event->attributes());
    QPlainTextEdit::inputMethodEvent(&withoutCommit);
    event->accept();
    ShowUnstorableCharacter(*refused);
}

bool StorableTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    return HoldsText(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

// Qt's own insertion reads the first of the data's formats without looking whether there is one,
// so data without any (an empty clipboard, a selection whose owner has gone) must never reach it.
void StorableTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!HoldsText(source)) return;
    if (const std::optional<QString> refused = UnstorableInBiography(source->text())) {
        ShowUnstorableCharacter(*refused);
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}
