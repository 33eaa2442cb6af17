#pragma once

#include <cstddef>
#include <optional>
#include <vector>

// The steps of an editor's history, oldest first, and where undo and redo stand among them; the
// steps themselves are made and walked by their owner. The history is clean while it stands
// where it stood when the archive was last saved.
template <class Step>
class EditHistory {
public:
    // Adds a step for a change already made, dropping every step that redo could still walk.
    // joins(previous, step) may take the step into the previous one and give true; a previous
    // step that then ends where it began (ends(previous)) goes away. No step joins the one the
    // archive was saved after, so that the saved state stays reachable.
    template <class Joins, class Ends>
    void push(Step step, Joins joins, Ends ends) {
        steps_.resize(index_);
        if (clean_ && *clean_ > index_) clean_.reset();
        if (index_ > 0 && clean_ != index_ && joins(steps_[index_ - 1], step)) {
            if (ends(steps_[index_ - 1])) {
                steps_.pop_back();
                --index_;
            }
            return;
        }
        steps_.push_back(std::move(step));
        ++index_;
    }

    // The step to undo, which the history then stands before; nullptr when there is none.
    Step* undo() { return index_ > 0 ? &steps_[--index_] : nullptr; }
    // The step to redo, which the history then stands after; nullptr when there is none.
    Step* redo() { return index_ < steps_.size() ? &steps_[index_++] : nullptr; }

    bool canUndo() const { return index_ > 0; }
    bool canRedo() const { return index_ < steps_.size(); }
    bool clean() const { return clean_ == index_; }
    void setClean() { clean_ = index_; }
    void clear() {
        steps_.clear();
        index_ = 0;
        clean_ = 0;
    }

private:
    std::vector<Step> steps_;
    std::size_t index_ = 0;
    std::optional<std::size_t> clean_ = 0;
};
