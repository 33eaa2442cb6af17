#pragma once

#include "codec/EntryList.h"
#include "common/Bytes.h"

// Encodes entries into a literal-only container. Throws Failure (or std::bad_alloc) with
// procName at the operation entered last; after success it is "Fnc_CombineEncodeVal".
Bytes EncodeContainer(const EntryList& entries, const char*& procName);
