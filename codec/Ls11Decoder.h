#pragma once

#include <cstdint>

#include "codec/EntryList.h"
#include "codec/MemoryLimit.h"
#include "common/Bytes.h"

// Decodes a whole container. Throws Failure (or std::bad_alloc); procName is kept at the name
// of the codec operation that the specified step-by-step decoder would have entered last, so
// that on a throw it is the report's name line, and after success it is "Fnc_DecodeDictVal".
// Entries that claim more than memoryLimit bytes in all fail as an allocation that fails.
EntryList DecodeContainer(const Bytes& container, const char*& procName,
                          std::uint64_t memoryLimit = AvailableMemory());
