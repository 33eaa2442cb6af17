#pragma once

#include "codec/EntryList.h"

// The benchmarks' input, the same on every run: a small entry 0 and 200 entries of about
// 15 KB each of code page 932 biography-like text (mostly double-byte Japanese, with the
// repeats real biographies have), about 3 MB in all.
EntryList MakeBenchEntries();
