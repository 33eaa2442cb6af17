#pragma once

#include <cstdint>

namespace ls11 {

// The most memory this process can be given: the machine's physical memory, or the limit on
// the process's address space where one is set and lower.
std::uint64_t AvailableMemory();

}  // namespace ls11
