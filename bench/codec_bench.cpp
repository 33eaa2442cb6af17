// The codec against zlib, libdeflate and memcpy on the same decoded bytes: one thread against
// the single-thread peers, and whole containers on all the hardware's threads.
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "bench/BenchText.h"
#include "codec/BackReferenceWriter.h"
#include "codec/Ls11Decoder.h"
#include "codec/Ls11Encoder.h"

namespace {

struct CodecInput {
    EntryList entries = MakeBenchEntries();
    Bytes joined;
    Bytes literal;
    Bytes backReferences;
    Bytes zlibLevel6;
    Bytes libdeflateLevel6;

    CodecInput() {
        for (const Bytes& entry : entries) joined.insert(joined.end(), entry.begin(), entry.end());
        literal = ls11::Encode(entries, {.threads = 1});
        backReferences = ls11::EncodeWithBackReferences(entries);
        uLongf size = compressBound(joined.size());
        zlibLevel6.resize(size);
        compress2(zlibLevel6.data(), &size, joined.data(), joined.size(), 6);
        zlibLevel6.resize(size);
        libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
        libdeflateLevel6.resize(libdeflate_zlib_compress_bound(compressor, joined.size()));
        libdeflateLevel6.resize(libdeflate_zlib_compress(compressor, joined.data(), joined.size(),
                                                         libdeflateLevel6.data(),
                                                         libdeflateLevel6.size()));
        libdeflate_free_compressor(compressor);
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

// threads 0: all the hardware's threads.
void DecodeWith(benchmark::State& state, const Bytes CodecInput::*container, unsigned threads) {
    const Bytes& packed = Input().*container;
    const ls11::DecodeOptions options{.threads = threads};
    if (ls11::Decode(packed, options) != Input().entries) state.SkipWithError("decode differs");
    state.counters["packed_bytes"] = static_cast<double>(packed.size());
    for (auto _ : state) benchmark::DoNotOptimize(ls11::Decode(packed, options));
    CountDecodedBytes(state);
}

void EncodeWith(benchmark::State& state, unsigned threads) {
    const ls11::EncodeOptions options{.threads = threads};
    if (ls11::Encode(Input().entries, options) != Input().literal)
        state.SkipWithError("encode differs from one thread's");
    for (auto _ : state) benchmark::DoNotOptimize(ls11::Encode(Input().entries, options));
    CountDecodedBytes(state);
}

void BM_Decode(benchmark::State& state, const Bytes CodecInput::*container) {
    DecodeWith(state, container, 1);
}
BENCHMARK_CAPTURE(BM_Decode, literal, &CodecInput::literal);
BENCHMARK_CAPTURE(BM_Decode, backref, &CodecInput::backReferences);

void BM_DecodeParallel(benchmark::State& state, const Bytes CodecInput::*container) {
    DecodeWith(state, container, 0);
}
BENCHMARK_CAPTURE(BM_DecodeParallel, literal, &CodecInput::literal)->UseRealTime();
BENCHMARK_CAPTURE(BM_DecodeParallel, backref, &CodecInput::backReferences)->UseRealTime();

void BM_Encode(benchmark::State& state) {
    EncodeWith(state, 1);
}
BENCHMARK(BM_Encode);

void BM_EncodeParallel(benchmark::State& state) {
    EncodeWith(state, 0);
}
BENCHMARK(BM_EncodeParallel)->UseRealTime();

// The first n entries of the input, and their size in bytes.
struct FirstEntries {
    EntryList entries;
    std::int64_t size = 0;

    explicit FirstEntries(std::int64_t n)
        : entries(
              Input().entries.begin(),
              Input().entries.begin() +
                  std::min<std::int64_t>(n, static_cast<std::int64_t>(Input().entries.size()))) {
        for (const Bytes& entry : entries) size += static_cast<std::int64_t>(entry.size());
    }
};

// The first range(0) entries on one thread (range(1) 1) or on all (range(1) 0), however small
// they are: where threads begin to pay.
void BM_DecodeFirstEntries(benchmark::State& state) {
    const FirstEntries first(state.range(0));
    const Bytes packed = ls11::Encode(first.entries, {.threads = 1});
    const ls11::DecodeOptions options{.threads = static_cast<unsigned>(state.range(1)),
                                      .parallelFrom = 0};
    for (auto _ : state) benchmark::DoNotOptimize(ls11::Decode(packed, options));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * first.size);
}
BENCHMARK(BM_DecodeFirstEntries)
    ->ArgsProduct({{16, 32, 48, 64, 80, 96, 128, 201}, {1, 0}})
    ->UseRealTime();

void BM_EncodeFirstEntries(benchmark::State& state) {
    const FirstEntries first(state.range(0));
    const ls11::EncodeOptions options{.threads = static_cast<unsigned>(state.range(1)),
                                      .parallelFrom = 0};
    for (auto _ : state) benchmark::DoNotOptimize(ls11::Encode(first.entries, options));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * first.size);
}
BENCHMARK(BM_EncodeFirstEntries)
    ->ArgsProduct({{16, 32, 48, 64, 80, 96, 128, 201}, {1, 0}})
    ->UseRealTime();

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

void BM_LibdeflateDecompress(benchmark::State& state) {
    const Bytes& packed = Input().libdeflateLevel6;
    Bytes out(Input().joined.size());
    libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
    std::size_t size = 0;
    if (libdeflate_zlib_decompress(decompressor, packed.data(), packed.size(), out.data(),
                                   out.size(), &size) != LIBDEFLATE_SUCCESS ||
        out != Input().joined)
        state.SkipWithError("decompress differs");
    state.counters["packed_bytes"] = static_cast<double>(packed.size());
    for (auto _ : state) {
        libdeflate_zlib_decompress(decompressor, packed.data(), packed.size(), out.data(),
                                   out.size(), &size);
        benchmark::DoNotOptimize(out.data());
    }
    libdeflate_free_decompressor(decompressor);
    CountDecodedBytes(state);
}
BENCHMARK(BM_LibdeflateDecompress);

void BM_LibdeflateCompress1(benchmark::State& state) {
    const Bytes& joined = Input().joined;
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(1);
    Bytes out(libdeflate_zlib_compress_bound(compressor, joined.size()));
    const std::size_t size =
        libdeflate_zlib_compress(compressor, joined.data(), joined.size(), out.data(), out.size());
    libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
    Bytes back(joined.size());
    if (libdeflate_zlib_decompress(decompressor, out.data(), size, back.data(), back.size(),
                                   nullptr) != LIBDEFLATE_SUCCESS ||
        back != joined)
        state.SkipWithError("compress round trip differs");
    libdeflate_free_decompressor(decompressor);
    for (auto _ : state) {
        benchmark::DoNotOptimize(libdeflate_zlib_compress(compressor, joined.data(), joined.size(),
                                                          out.data(), out.size()));
    }
    libdeflate_free_compressor(compressor);
    CountDecodedBytes(state);
}
BENCHMARK(BM_LibdeflateCompress1);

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
