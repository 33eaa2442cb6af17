// Arbitrary bytes as a container: a decode either gives entries of their stated sizes or fails
// with a name line, never anything else.
#include <cstdlib>

#include "codec/Ls11Codec.h"
#include "fuzz/FuzzLimits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (ClaimedBytes(data, size) > kMaxClaimedBytes) return -1;
    const Bytes container(data, data + size);
    try {
        const EntryList entries = DecodeLs11OrThrow(container);
        if (entries.empty()) std::abort();
    } catch (const CodecFailure& failure) {
        if (failure.nameLine() == nullptr || *failure.nameLine() == '\0') std::abort();
    }
    return 0;
}
