#pragma once

#include <vector>

#include "codec/Bytes.h"

// One byte array per container entry, entry 0 first.
using EntryList = std::vector<Bytes>;
