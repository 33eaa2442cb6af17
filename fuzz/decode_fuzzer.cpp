// Arbitrary bytes as a container: the decoder gives the entries that the step-by-step decoding
// gives, or fails as it does, with the same fault at the same step.
#include <cstdlib>

#include "fuzz/FuzzLimits.h"
#include "tests/support/StepByStepDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (ClaimedBytes(data, size) > kMaxClaimedBytes) return -1;
    const Bytes container(data, data + size);
    const StepByStepOutcome want = StepByStepDecode(container);
    const StepByStepOutcome got = ProductDecode(container);
    if (got.decoded != want.decoded) std::abort();
    if (want.decoded ? got.entries != want.entries
                     : got.fault != want.fault || got.step != want.step)
        std::abort();
    return 0;
}
