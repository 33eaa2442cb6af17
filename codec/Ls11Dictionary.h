#pragma once

#include <array>
#include <cstdint>

#include "codec/EntryList.h"

// How often each byte value occurs.
using ByteCounts = std::array<std::uint64_t, 256>;
ByteCounts CountBytes(const Bytes& entry);

// The dictionary the encoder writes: byte values by descending count, equal counts (also the
// values that never occur) in ascending byte order. A count above 2^31 - 1 is an overflow.
using Dictionary = std::array<std::uint8_t, 256>;
Dictionary OrderByFrequency(const ByteCounts& counts);
Dictionary FrequencyOrderedDictionary(const EntryList& entries, const char*& procName);
