// Arbitrary bytes as a container, decoded on several threads however small it is: the entries,
// or the failure and its step, are those of a decode on one thread.
#include <cstdlib>
#include <optional>

#include "codec/Ls11Decoder.h"
#include "codec/Ls11Failure.h"
#include "fuzz/FuzzLimits.h"

namespace {

struct Outcome {
    EntryList entries;
    std::optional<ls11::Failure> failure;
};

Outcome DecodeWith(const Bytes& container, unsigned threads) {
    try {
        return {ls11::Decode(container, {.threads = threads, .parallelFrom = 0}), {}};
    } catch (const ls11::Failure& failure) {
        return {{}, failure};
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (ClaimedBytes(data, size) > kMaxClaimedBytes) return -1;
    const Bytes container(data, data + size);
    const Outcome alone = DecodeWith(container, 1);
    const Outcome together = DecodeWith(container, 4);
    if (alone.failure.has_value() != together.failure.has_value()) std::abort();
    if (alone.failure && (alone.failure->kind() != together.failure->kind() ||
                          alone.failure->step() != together.failure->step()))
        std::abort();
    if (alone.entries != together.entries) std::abort();
    return 0;
}
