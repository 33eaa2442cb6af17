#pragma once

#include <cstdint>
#include <optional>

// Makes AvailableMemory give bytes instead of the system's figure; nullopt restores it.
void SetAvailableMemoryForTesting(std::optional<std::uint64_t> bytes);
