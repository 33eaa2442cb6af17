#pragma once

#include <exception>

#include "codec/Ls11Steps.h"

namespace ls11 {

enum class Fault {
    OutOfRange,   // a value points outside the container or before the output
    Overflow,     // a value or a count beyond 2^31 - 1
    OutOfMemory,  // no room for the result
};

// What every operation of the codec throws: what went wrong and the step at which it happened.
class Failure : public std::exception {
public:
    Failure(Fault fault, Step step) : fault_(fault), step_(step) {}

    Fault fault() const { return fault_; }
    Step step() const { return step_; }
    const char* what() const noexcept override { return StepName(step_); }

private:
    Fault fault_;
    Step step_;
};

// Throws Failure; kept out of line, away from the loops that check for it.
[[noreturn, gnu::cold]] void Fail(Fault fault, Step step);

}  // namespace ls11
