#pragma once

#include <exception>

#include "codec/Ls11Steps.h"

namespace ls11 {

enum class FailureKind {
    OutOfRange,   // a value points outside the container or before the output
    Overflow,     // a value or a count beyond 2^31 - 1
    OutOfMemory,  // no room for the result
};

// What every operation of the codec throws: the kind of failure and the step at which it
// happened.
class Failure : public std::exception {
public:
    Failure(FailureKind kind, Step step) : kind_(kind), step_(step) {}

    FailureKind kind() const { return kind_; }
    Step step() const { return step_; }
    const char* what() const noexcept override { return StepName(step_); }

private:
    FailureKind kind_;
    Step step_;
};

// Throws Failure; kept out of line, away from the loops that check for it.
[[noreturn, gnu::cold]] void Fail(FailureKind kind, Step step);

}  // namespace ls11
