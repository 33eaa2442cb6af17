#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "codec/EntryList.h"

namespace ls11 {

// How often each byte value occurs.
using ByteCounts = std::array<std::uint64_t, 256>;

// The counts of every entry.
std::vector<ByteCounts> CountEntryBytes(const EntryList& entries);

// The dictionary the encoders write: byte values by descending count over all entries, equal
// counts (also the values that never occur) in ascending byte order. A count above 2^31 - 1
// fails with an overflow.
using Dictionary = std::array<std::uint8_t, 256>;
Dictionary FrequencyOrderedDictionary(const std::vector<ByteCounts>& entryCounts);

}  // namespace ls11
