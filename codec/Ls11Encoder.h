#pragma once

#include "codec/Bytes.h"
#include "codec/EntryList.h"

namespace ls11 {

// Encodes entries (at least one, none empty) into a literal-only container: every byte as the
// Weyl code of its place in the frequency-ordered dictionary. Throws Failure.
Bytes Encode(const EntryList& entries);

}  // namespace ls11
