#pragma once

#include <cstddef>
#include <exception>
#include <optional>

#include "codec/Ls11Steps.h"

namespace ls11 {

enum class Fault {
    OutOfRange,   // a value points outside the container or before the output
    Overflow,     // a value or a count beyond 2^31 - 1
    OutOfMemory,  // no room for the result
};

// What every operation of the codec throws: what went wrong, the step at which it happened and,
// for a decode that failed on one entry's data, that entry's number.
class Failure : public std::exception {
public:
    Failure(Fault fault, Step step, std::optional<std::size_t> entry = std::nullopt)
        : fault_(fault), step_(step), entry_(entry) {}

    Fault fault() const { return fault_; }
    Step step() const { return step_; }
    std::optional<std::size_t> entry() const { return entry_; }
    const char* what() const noexcept override { return StepName(step_); }

private:
    Fault fault_;
    Step step_;
    std::optional<std::size_t> entry_;
};

// Throws Failure; kept out of line, away from the loops that check for it.
[[noreturn, gnu::cold]] void Fail(Fault fault, Step step);

}  // namespace ls11
