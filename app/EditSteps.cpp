/*
 * Undo steps that reach the data only through EditedArchive. undo and redo both end in the step's
 * walk, which puts back the state kept for that direction. A record or typing step must be built
 * after its change, because its constructor reads the new state from the archive.
 */
#include "app/EditSteps.h"

#include <utility>

void EditStep::undo() {
    walk(archive_, false);
}

void EditStep::redo() {
    if (pushed_) {
        walk(archive_, true);
    } else {
        // This is the redo that QUndoStack runs on push; from the next one on, redo really walks
        // forward.
        pushed_ = true;
    }
}

TypingStep::TypingStep(EditedArchive& archive, int box, int row, Field field, RecordText before,
                       bool continues)
    : EditStep(archive),
      box_(box),
      row_(row),
      field_(field),
      before_(std::move(before)),
      after_(archive.record(row).*field),
      continues_(continues) {}

bool TypingStep::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const TypingStep*>(other);
    // The stack offers only steps with an equal id, here the box number, so the box needs no check
    // and the cast holds.
    if (next->row_ != row_ || !next->continues_) return false;
    after_ = next->after_;
    // Typing a letter and deleting it again makes both texts equal, and the stack then drops the
    // step.
    setObsolete(after_ == before_);
    return true;
}

void TypingStep::walk(EditedArchive& archive, bool forward) {
    archive.record(row_).*field_ = forward ? after_ : before_;
    archive.showChanged(row_);
}

RecordStep::RecordStep(EditedArchive& archive, int row, RetRecord before)
    : EditStep(archive), row_(row), before_(std::move(before)), after_(archive.record(row)) {}

void RecordStep::walk(EditedArchive& archive, bool forward) {
    archive.record(row_) = forward ? after_ : before_;
    archive.showChanged(row_);
}

BlockStep::BlockStep(EditedArchive& archive, Kind kind, RetBlock removed)
    : EditStep(archive), kind_(kind), block_(std::move(removed)) {}

bool BlockStep::mergeWith(const QUndoCommand* other) {
    if (kind_ != Kind::Registered || static_cast<const BlockStep*>(other)->kind_ != Kind::Removed)
        return false;
    setObsolete(true);
    return true;
}

void BlockStep::walk(EditedArchive& archive, bool forward) {
    // Redoing a registration and undoing a removal both append; the other two cases remove.
    if ((kind_ == Kind::Registered) == forward) {
        add(archive);
    } else {
        remove(archive);
    }
}

void BlockStep::add(EditedArchive& archive) {
    // The block is moved out and remove fills block_ again, so the two must alternate.
    archive.appendBlock(std::move(block_));
}

void BlockStep::remove(EditedArchive& archive) {
    block_ = archive.removeLastBlock();
}
