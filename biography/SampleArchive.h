#pragma once

#include "codec/EntryList.h"
#include "common/Bytes.h"

// Made-up but realistic archives for trying the editor and for the benchmarks: the same
// arguments always give the same bytes. Block 1 holds the two special surnames once each.
EntryList MakeSampleEntries(int blocks);
// The entries of MakeSampleEntries encoded as a container, as a save would write them.
Bytes MakeSampleArchive(int blocks);
