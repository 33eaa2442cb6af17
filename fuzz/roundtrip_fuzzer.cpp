// Arbitrary bytes cut into entries: encoding twice gives the same container, and decoding it
// gives the entries back. The first byte picks where the cuts go.
#include <cstdlib>

#include "codec/Ls11Decoder.h"
#include "codec/Ls11Encoder.h"
#include "support/BackReferenceWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return -1;
    const std::size_t piece = 1 + std::size_t{data[0]} * 4;
    EntryList entries;
    for (std::size_t at = 1; at < size; at += piece)
        entries.emplace_back(data + at, data + std::min(size, at + piece));

    const Bytes container = ls11::Encode(entries);
    if (ls11::Encode(entries) != container) std::abort();
    if (ls11::Decode(container) != entries) std::abort();
    if (ls11::Decode(ls11::EncodeWithBackReferences(entries)) != entries) std::abort();
    return 0;
}
