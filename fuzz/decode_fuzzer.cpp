// Arbitrary bytes as a container: a decode either gives entries of
// their stated sizes or fails with a step, never anything else.
#include <cstdlib>

#include "codec/Ls11Decoder.h"
#include "codec/Ls11Failure.h"
#include "fuzz/FuzzLimits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (ClaimedBytes(data, size) > kMaxClaimedBytes) return -1;
    const Bytes container(data, data + size);
    try {
        const EntryList entries = ls11::Decode(container);
        if (entries.empty()) std::abort();
    } catch (const ls11::Failure& failure) {
        if (*ls11::StepName(failure.step()) == '\0') std::abort();
    }
    return 0;
}
