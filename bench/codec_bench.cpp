// The codec against zlib, libdeflate and memcpy on the same decoded bytes: the benchmark text
// (200 entries of 15,000 bytes) and the archive of `torva-archive sample OUT 200` (4.8 MB in 201
// entries), each as the editor writes it (literal) and with back-references as other encoders
// of the format write it.
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <cstring>

#include "bench/BenchText.h"
#include "biography/SampleArchive.h"
#include "codec/Ls11Decoder.h"
#include "codec/Ls11Encoder.h"
#include "tests/support/BackReferenceWriter.h"

namespace {

// Keeps one set of entries in decoded, joined and compressed form, so that the benchmarks below
// time only their own call. Each benchmark gets its set through an InputOf, compares a result with
// the decoded data outside the timed loop and reports a mismatch with SkipWithError. Throughput is
// counted in decoded bytes for every benchmark, which keeps the rates comparable however small the
// packed form is.
struct CodecInput {
    EntryList entries;
    Bytes joined;
    Bytes literal;
    Bytes backReferences;
    Bytes zlibLevel6;
    Bytes libdeflateLevel6;

    // The body reads entries, not decoded, because the initializer has already moved the
    // argument's contents away.
    explicit CodecInput(EntryList decoded) : entries(std::move(decoded)) {
        // The entries are joined without separators: zlib and libdeflate compress one stream,
        // while the codec keeps the entry boundaries.
        for (const Bytes& entry : entries) joined.insert(joined.end(), entry.begin(), entry.end());
        literal = ls11::Encode(entries);
        backReferences = ls11::EncodeWithBackReferences(entries);
        // size goes into compress2 as the room available and comes back as the length written, so
        // the second resize trims the buffer to the real stream.
        uLongf size = compressBound(joined.size());
        zlibLevel6.resize(size);
        compress2(zlibLevel6.data(), &size, joined.data(), joined.size(), 6);
        zlibLevel6.resize(size);
        libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
        libdeflateLevel6.resize(libdeflate_zlib_compress_bound(compressor, joined.size()));
        // The inner call runs before the resize, so it still sees the full bound as its room; its
        // return value is the packed length.
        libdeflateLevel6.resize(libdeflate_zlib_compress(compressor, joined.data(), joined.size(),
                                                         libdeflateLevel6.data(),
                                                         libdeflateLevel6.size()));
        libdeflate_free_compressor(compressor);
    }
};

// Built on the first call and shared afterwards. The benchmarks call it before their loops, so the
// building is not timed.
const CodecInput& BenchInput() {
    static const CodecInput input(MakeBenchEntries());
    return input;
}

const CodecInput& SampleInput() {
    static const CodecInput input(MakeSampleEntries(200));
    return input;
}

// Which of the two a benchmark runs on.
using InputOf = const CodecInput& (*)();

// Call after the loop, when iterations() is final: 100 iterations over 3,000,000 joined bytes
// report 300,000,000 bytes.
void CountDecodedBytes(benchmark::State& state, const CodecInput& input) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(input.joined.size()));
}

// The member pointer picks which packed form to decode, so one function serves both the literal
// and the back-reference containers.
void BM_Decode(benchmark::State& state, const Bytes CodecInput::*container, InputOf input) {
    const Bytes& packed = input().*container;
    // After SkipWithError the timed loop runs no iterations, so a wrong decoder yields an error
    // instead of a figure.
    if (ls11::Decode(packed) != input().entries) state.SkipWithError("decode differs");
    state.counters["packed_bytes"] = static_cast<double>(packed.size());
    for (auto _ : state) benchmark::DoNotOptimize(ls11::Decode(packed));
    CountDecodedBytes(state, input());
}
// The second argument becomes the name's suffix, as in BM_Decode/literal; the rest are passed on
// after state.
BENCHMARK_CAPTURE(BM_Decode, literal, &CodecInput::literal, BenchInput);
BENCHMARK_CAPTURE(BM_Decode, backref, &CodecInput::backReferences, BenchInput);
BENCHMARK_CAPTURE(BM_Decode, sample_literal, &CodecInput::literal, SampleInput);
BENCHMARK_CAPTURE(BM_Decode, sample_backref, &CodecInput::backReferences, SampleInput);

void BM_Encode(benchmark::State& state, InputOf input) {
    if (ls11::Decode(ls11::Encode(input().entries)) != input().entries)
        state.SkipWithError("encode does not decode back");
    // Each iteration also pays for allocating and freeing the container that Encode returns.
    for (auto _ : state) benchmark::DoNotOptimize(ls11::Encode(input().entries));
    CountDecodedBytes(state, input());
}
BENCHMARK_CAPTURE(BM_Encode, bench, BenchInput);
BENCHMARK_CAPTURE(BM_Encode, sample, SampleInput);

void BM_ZlibInflate(benchmark::State& state, InputOf input) {
    const Bytes& packed = input().zlibLevel6;
    Bytes out(input().joined.size());
    uLongf size = out.size();
    if (uncompress(out.data(), &size, packed.data(), packed.size()) != Z_OK ||
        out != input().joined)
        state.SkipWithError("inflate differs");
    state.counters["packed_bytes"] = static_cast<double>(packed.size());
    for (auto _ : state) {
        // uncompress overwrites size with the length produced, so the capacity is restored before
        // each call.
        size = out.size();
        uncompress(out.data(), &size, packed.data(), packed.size());
        benchmark::DoNotOptimize(out.data());
    }
    CountDecodedBytes(state, input());
}
BENCHMARK_CAPTURE(BM_ZlibInflate, bench, BenchInput);
BENCHMARK_CAPTURE(BM_ZlibInflate, sample, SampleInput);

void BM_ZlibDeflate1(benchmark::State& state, InputOf input) {
    const Bytes& joined = input().joined;
    Bytes out(compressBound(joined.size()));
    uLongf size = out.size();
    compress2(out.data(), &size, joined.data(), joined.size(), 1);
    Bytes back(joined.size());
    uLongf backSize = back.size();
    // Here size is the packed length left by compress2, not the capacity of out.
    if (uncompress(back.data(), &backSize, out.data(), size) != Z_OK || back != joined)
        state.SkipWithError("deflate round trip differs");
    for (auto _ : state) {
        // Without this reset, the next call would be offered only the previous packed length as
        // room.
        size = out.size();
        compress2(out.data(), &size, joined.data(), joined.size(), 1);
        benchmark::DoNotOptimize(out.data());
    }
    CountDecodedBytes(state, input());
}
BENCHMARK_CAPTURE(BM_ZlibDeflate1, bench, BenchInput);
BENCHMARK_CAPTURE(BM_ZlibDeflate1, sample, SampleInput);

void BM_LibdeflateDecompress(benchmark::State& state, InputOf input) {
    const Bytes& packed = input().libdeflateLevel6;
    Bytes out(input().joined.size());
    // One decompressor serves the check and all iterations, which keeps its allocation out of the
    // timing.
    libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
    std::size_t size = 0;
    if (libdeflate_zlib_decompress(decompressor, packed.data(), packed.size(), out.data(),
                                   out.size(), &size) != LIBDEFLATE_SUCCESS ||
        out != input().joined)
        state.SkipWithError("decompress differs");
    state.counters["packed_bytes"] = static_cast<double>(packed.size());
    for (auto _ : state) {
        // Capacity and produced length are separate arguments here, so size needs no reset, unlike
        // with zlib.
        libdeflate_zlib_decompress(decompressor, packed.data(), packed.size(), out.data(),
                                   out.size(), &size);
        benchmark::DoNotOptimize(out.data());
    }
    libdeflate_free_decompressor(decompressor);
    CountDecodedBytes(state, input());
}
BENCHMARK_CAPTURE(BM_LibdeflateDecompress, bench, BenchInput);
BENCHMARK_CAPTURE(BM_LibdeflateDecompress, sample, SampleInput);

void BM_LibdeflateCompress1(benchmark::State& state, InputOf input) {
    const Bytes& joined = input().joined;
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(1);
    Bytes out(libdeflate_zlib_compress_bound(compressor, joined.size()));
    const std::size_t size =
        libdeflate_zlib_compress(compressor, joined.data(), joined.size(), out.data(), out.size());
    libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
    Bytes back(joined.size());
    // With a null length pointer, libdeflate succeeds only when the output fills back exactly, so
    // a short result fails too.
    if (libdeflate_zlib_decompress(decompressor, out.data(), size, back.data(), back.size(),
                                   nullptr) != LIBDEFLATE_SUCCESS ||
        back != joined)
        state.SkipWithError("compress round trip differs");
    libdeflate_free_decompressor(decompressor);
    for (auto _ : state) {
        benchmark::DoNotOptimize(libdeflate_zlib_compress(compressor, joined.data(), joined.size(),
                                                          out.data(), out.size()));
    }
    // Freed only now because the timed loop uses it; the decompressor served the check alone.
    libdeflate_free_compressor(compressor);
    CountDecodedBytes(state, input());
}
BENCHMARK_CAPTURE(BM_LibdeflateCompress1, bench, BenchInput);
BENCHMARK_CAPTURE(BM_LibdeflateCompress1, sample, SampleInput);

void BM_Memcpy(benchmark::State& state, InputOf input) {
    const Bytes& joined = input().joined;
    Bytes out(joined.size());
    for (auto _ : state) {
        std::memcpy(out.data(), joined.data(), joined.size());
        benchmark::DoNotOptimize(out.data());
        // Makes the compiler assume the copied bytes are read, so it cannot drop the repeated
        // copies.
        benchmark::ClobberMemory();
    }
    // Checked after the loop, since the loop itself is what fills out.
    if (out != joined) state.SkipWithError("copy differs");
    CountDecodedBytes(state, input());
}
BENCHMARK_CAPTURE(BM_Memcpy, bench, BenchInput);
BENCHMARK_CAPTURE(BM_Memcpy, sample, SampleInput);

}  // namespace
