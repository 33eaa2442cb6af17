#pragma once

#include "codec/Bytes.h"
#include "codec/EntryList.h"

namespace ls11 {

// Writes a container whose entries use back-references wherever an earlier run of at least
// four bytes repeats (greedy, most recent match), as other compressors of the format do. The
// editor itself only writes literal containers; this serves tests, benchmarks and fuzz seeds.
Bytes EncodeWithBackReferences(const EntryList& entries);

}  // namespace ls11
