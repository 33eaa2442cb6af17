#pragma once

#include <cstdint>
#include <optional>

#include "codec/EntryList.h"
#include "common/Bytes.h"

namespace ls11 {

// Below this many bytes of output in all, starting threads costs more than they save
// (BM_DecodeFirstEntries: where starting a thread takes milliseconds, as on virtual machines,
// the two meet at about 650 KB).
constexpr std::uint64_t kDecodeParallelFrom = 640 * 1024;

struct DecodeOptions {
    // At most this many threads; 0: as many as the hardware runs at once.
    unsigned threads = 0;
    // With less output than this in all, one thread decodes.
    std::uint64_t parallelFrom = kDecodeParallelFrom;
    // The most the entries may claim in all; none: what the machine can give (AvailableMemory).
    std::optional<std::uint64_t> memoryLimit = std::nullopt;
};

// Decodes a whole container into its entries. Throws Failure: the header and the entry table
// are checked first, then the entries, and of several bad entries the first in table order is
// reported. Entries that claim more than the memory limit in all fail as an allocation that
// fails for the first of them that does not fit, before any memory is given to them.
EntryList Decode(const Bytes& container, const DecodeOptions& options = {});

}  // namespace ls11
