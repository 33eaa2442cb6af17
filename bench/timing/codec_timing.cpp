// codec_timing ARCHIVE [ROUNDS]: the codec's decode and encode of an archive, each the median of
// ROUNDS rounds (20 unless given), in milliseconds. It serves the WebAssembly build, run under
// node, where Google Benchmark is not at hand; BM_DecodeSampleArchive and BM_EncodeSampleArchive
// of torva_bench are the native figures for the archive of `torva-archive sample OUT 200`.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <vector>

#include "codec/Ls11Decoder.h"
#include "codec/Ls11Encoder.h"

namespace {

template <class Work>
double MedianMilliseconds(int rounds, const Work& work) {
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        times.push_back(took.count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 20;
    if (argc < 2 || argc > 3 || rounds < 1) {
        std::fprintf(stderr, "usage: codec_timing ARCHIVE [ROUNDS]\n");
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    const Bytes container{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!file.good() && !file.eof()) {
        std::fprintf(stderr, "codec_timing: cannot read %s\n", argv[1]);
        return 1;
    }
    try {
        const EntryList entries = ls11::Decode(container);
        const bool exact = ls11::Encode(entries) == container;
        const double decode = MedianMilliseconds(rounds, [&] { ls11::Decode(container); });
        const double encode = MedianMilliseconds(rounds, [&] { ls11::Encode(entries); });
        std::printf("%zu entries, %zu bytes: decode %.2f ms, encode %.2f ms (median of %d)%s\n",
                    entries.size(), container.size(), decode, encode, rounds,
                    exact ? ", the round trip is exact" : ", the round trip differs");
        return exact ? 0 : 1;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "codec_timing: %s\n", failure.what());
        return 1;
    }
}
