// Arbitrary bytes cut into entries: encoding twice gives the same container, and decoding it
// gives the entries back. The first byte picks where the cuts go, into at most 16 entries: more
// tell nothing new, and each costs the encoder passes over tables of 256 counts.
#include <algorithm>
#include <cstdlib>

#include "codec/Ls11Decoder.h"
#include "codec/Ls11Encoder.h"
#include "tests/support/BackReferenceWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return -1;
    constexpr std::size_t kMostEntries = 16;
    const std::size_t piece = std::max<std::size_t>(1 + std::size_t{data[0]} * 4,
                                                    (size - 1 + kMostEntries - 1) / kMostEntries);
    EntryList entries;
    for (std::size_t at = 1; at < size; at += piece)
        entries.emplace_back(data + at, data + std::min(size, at + piece));

    const Bytes container = ls11::Encode(entries);
    if (ls11::Encode(entries) != container) std::abort();
    if (ls11::Decode(container) != entries) std::abort();
    if (ls11::Decode(ls11::EncodeWithBackReferences(entries)) != entries) std::abort();
    return 0;
}
