#pragma once

#include <cstdint>
#include <optional>

#include "codec/Bytes.h"
#include "codec/EntryList.h"

namespace ls11 {

struct DecodeOptions {
    // The most the entries may claim in all; none: as much as they claim.
    std::optional<std::uint64_t> memoryLimit = std::nullopt;
};

// Decodes a whole container into its entries. Throws Failure: the header and the entry table
// are checked first, then the entries, and of several bad entries the first in table order is
// reported, with its number. Entries that claim more than the memory limit in all fail as an
// allocation that fails for the first of them that does not fit, before any memory is given to
// them.
EntryList Decode(const Bytes& container, const DecodeOptions& options = {});

}  // namespace ls11
