#pragma once

#include <cstddef>
#include <functional>

namespace ls11 {

// The number of threads the hardware runs at once (at least 1).
unsigned HardwareThreads();

// Runs work(i) for every i below count on up to `threads` threads, the calling one among them.
// Each thread takes the lowest index not yet taken, so every index below one that ran has run
// too. When work throws, the exception of the lowest index that threw is rethrown after every
// thread has stopped, and indices above it may be left out: the outcome is the one a loop over
// the indices in order would have.
void ForEachIndex(std::size_t count, unsigned threads,
                  const std::function<void(std::size_t)>& work);

}  // namespace ls11
