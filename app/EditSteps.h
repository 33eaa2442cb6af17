#pragma once

#include <QUndoCommand>

#include "biography/RetBlock.h"

// What the steps of the window's history change: the records by their line, and the blocks at
// the end. Every change leaves the record it touched selected and shown, as a click on its line
// does.
class EditedArchive {
public:
    virtual RetRecord& record(int row) = 0;
    // Record row changed: its line is redrawn, selected and its record shown.
    virtual void showChanged(int row) = 0;
    // Appends a block and selects its last line.
    virtual void appendBlock(RetBlock block) = 0;
    // Selects the line that will then be last and removes the last block.
    virtual RetBlock removeLastBlock() = 0;

protected:
    ~EditedArchive() = default;
};

// Each step is pushed once its change is made, so the redo that pushing runs does nothing.
class EditStep : public QUndoCommand {
public:
    explicit EditStep(EditedArchive& archive) : archive_(archive) {}
    void undo() final;
    void redo() final;

protected:
    // Undoes the change, or with forward makes it again.
    virtual void walk(EditedArchive& archive, bool forward) = 0;

private:
    EditedArchive& archive_;
    bool pushed_ = false;
};

// Typing in one box of one record. The next change of the same box and record joins the step
// while the typing goes on where it left off; a step that ends where it began goes away.
class TypingStep : public EditStep {
public:
    using Field = RecordText RetRecord::*;
    // box is the box's own number, from 0; continues says that the change goes on from the box's
    // previous change without a move of the caret between them.
    TypingStep(EditedArchive& archive, int box, int row, Field field, RecordText before,
               bool continues);
    int id() const override { return box_; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    void walk(EditedArchive& archive, bool forward) override;

    int box_;
    int row_;
    Field field_;
    RecordText before_;
    RecordText after_;
    bool continues_;
};

// A record renamed or replaced by an import.
class RecordStep : public EditStep {
public:
    RecordStep(EditedArchive& archive, int row, RetRecord before);

private:
    void walk(EditedArchive& archive, bool forward) override;

    int row_;
    RetRecord before_;
    RetRecord after_;
};

// A block registered at the end, or the last block removed (block, kept for its undo). The
// removal of a block just registered takes both steps away, since the archive is as before.
class BlockStep : public EditStep {
public:
    enum class Kind { Registered, Removed };
    BlockStep(EditedArchive& archive, Kind kind, RetBlock removed = {});
    int id() const override { return kBlockStepId; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    static constexpr int kBlockStepId = 100;  // apart from the typing steps' box numbers

    void walk(EditedArchive& archive, bool forward) override;
    void add(EditedArchive& archive);
    void remove(EditedArchive& archive);

    Kind kind_;
    RetBlock block_;
};
