// A load of N sample blocks: the container decoded and parsed into records. Throughput in decoded
// bytes, so that time per block can be compared across N.
#include <benchmark/benchmark.h>

#include "biography/SampleArchive.h"
#include "biography/desktop/Archive.h"
#include "biography/desktop/ModTorva.h"
#include "biography/desktop/clsLS11.h"

namespace {

void BM_LoadScaling(benchmark::State& state) {
    const int blocks = static_cast<int>(state.range(0));
    const Bytes container = MakeSampleArchive(blocks);
    clsLS11 codec;
    std::int64_t decoded = 0;
    for (const Bytes& entry : codec.DecodeLS11(container))
        decoded += static_cast<std::int64_t>(entry.size());
    Sub_ReadData(codec.DecodeLS11(container));
    if (gRetBlocks.size() != static_cast<std::size_t>(blocks))
        state.SkipWithError("the sample archive did not load");
    for (auto _ : state) {
        Sub_ReadData(codec.DecodeLS11(container));
        benchmark::DoNotOptimize(gRetBlocks.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * decoded);
    state.counters["blocks"] = blocks;
}
BENCHMARK(BM_LoadScaling)->Arg(1)->Arg(10)->Arg(50)->Arg(100)->Arg(200)->UseRealTime();

}  // namespace
