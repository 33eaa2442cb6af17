// The codec against zlib and memcpy on the same decoded bytes.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstring>

#include "bench/BenchText.h"
#include "codec/BackReferenceWriter.h"
#include "codec/Ls11Codec.h"

namespace {

struct CodecInput {
    EntryList entries = MakeBenchEntries();
    Bytes joined;
    Bytes literal;
    Bytes backReferences;
    Bytes zlibLevel6;

    CodecInput() {
        for (const Bytes& entry : entries) joined.insert(joined.end(), entry.begin(), entry.end());
        literal = EncodeLs11OrThrow(entries);
        backReferences = EncodeWithBackReferences(entries);
        uLongf size = compressBound(joined.size());
        zlibLevel6.resize(size);
        compress2(zlibLevel6.data(), &size, joined.data(), joined.size(), 6);
        zlibLevel6.resize(size);
    }
};

const CodecInput& Input() {
    static const CodecInput input;
    return input;
}

void CountDecodedBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(Input().joined.size()));
}

void BM_Decode(benchmark::State& state, const Bytes CodecInput::*container) {
    const Bytes& packed = Input().*container;
    if (DecodeLs11OrThrow(packed) != Input().entries) state.SkipWithError("decode differs");
    state.counters["packed_bytes"] = static_cast<double>(packed.size());
    for (auto _ : state) benchmark::DoNotOptimize(DecodeLs11OrThrow(packed));
    CountDecodedBytes(state);
}
BENCHMARK_CAPTURE(BM_Decode, literal, &CodecInput::literal);
BENCHMARK_CAPTURE(BM_Decode, backref, &CodecInput::backReferences);

void BM_Encode(benchmark::State& state) {
    if (DecodeLs11OrThrow(EncodeLs11OrThrow(Input().entries)) != Input().entries)
        state.SkipWithError("round trip differs");
    for (auto _ : state) benchmark::DoNotOptimize(EncodeLs11OrThrow(Input().entries));
    CountDecodedBytes(state);
}
BENCHMARK(BM_Encode);

void BM_ZlibInflate(benchmark::State& state) {
    const Bytes& packed = Input().zlibLevel6;
    Bytes out(Input().joined.size());
    uLongf size = out.size();
    if (uncompress(out.data(), &size, packed.data(), packed.size()) != Z_OK ||
        out != Input().joined)
        state.SkipWithError("inflate differs");
    state.counters["packed_bytes"] = static_cast<double>(packed.size());
    for (auto _ : state) {
        size = out.size();
        uncompress(out.data(), &size, packed.data(), packed.size());
        benchmark::DoNotOptimize(out.data());
    }
    CountDecodedBytes(state);
}
BENCHMARK(BM_ZlibInflate);

void BM_ZlibDeflate1(benchmark::State& state) {
    const Bytes& joined = Input().joined;
    Bytes out(compressBound(joined.size()));
    uLongf size = out.size();
    compress2(out.data(), &size, joined.data(), joined.size(), 1);
    Bytes back(joined.size());
    uLongf backSize = back.size();
    if (uncompress(back.data(), &backSize, out.data(), size) != Z_OK || back != joined)
        state.SkipWithError("deflate round trip differs");
    for (auto _ : state) {
        size = out.size();
        compress2(out.data(), &size, joined.data(), joined.size(), 1);
        benchmark::DoNotOptimize(out.data());
    }
    CountDecodedBytes(state);
}
BENCHMARK(BM_ZlibDeflate1);

void BM_Memcpy(benchmark::State& state) {
    const Bytes& joined = Input().joined;
    Bytes out(joined.size());
    for (auto _ : state) {
        std::memcpy(out.data(), joined.data(), joined.size());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    if (out != joined) state.SkipWithError("copy differs");
    CountDecodedBytes(state);
}
BENCHMARK(BM_Memcpy);

}  // namespace
