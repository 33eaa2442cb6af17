#pragma once

#include <cstdint>

#include "codec/EntryList.h"
#include "common/Bytes.h"

namespace ls11 {

// Below this many input bytes in all, starting threads costs more than they save
// (BM_EncodeFirstEntries: the encoder starts them twice, for the counts and for the codes, and
// where starting a thread takes milliseconds the two meet at about 2 MB).
constexpr std::uint64_t kEncodeParallelFrom = 2 * 1024 * 1024;

struct EncodeOptions {
    // At most this many threads; 0: as many as the hardware runs at once.
    unsigned threads = 0;
    // With less input than this in all, one thread encodes.
    std::uint64_t parallelFrom = kEncodeParallelFrom;
};

// Encodes entries (at least one, none empty) into a literal-only container: every byte as the
// Weyl code of its place in the frequency-ordered dictionary. The container is the same
// whatever the number of threads. Throws Failure.
Bytes Encode(const EntryList& entries, const EncodeOptions& options = {});

}  // namespace ls11
