#pragma once

#include <array>
#include <cstdint>

#include "codec/EntryList.h"

// The dictionary the encoder writes: byte values by descending frequency over all entries,
// equal counts (also the values that never occur) in ascending byte order.
using Dictionary = std::array<std::uint8_t, 256>;
Dictionary FrequencyOrderedDictionary(const EntryList& entries, const char*& procName);
