// Reading and writing a full archive of 200 sample blocks, against iconv converting the same
// text in one call (both ways) and zlib deflating the same decoded bytes at level 1.
#include <benchmark/benchmark.h>
#include <iconv.h>
#include <zlib.h>

#include <algorithm>

#include "biography/Cp932.h"
#include "biography/SampleArchive.h"
#include "biography/desktop/Archive.h"
#include "biography/desktop/ModTorva.h"
#include "biography/desktop/clsLS11.h"
#include "codec/Ls11Decoder.h"
#include "codec/Ls11Encoder.h"

namespace {

constexpr int kBlocks = 200;

const EntryList& SampleEntries() {
    static const EntryList entries = MakeSampleEntries(kBlocks);
    return entries;
}

std::int64_t DecodedSize() {
    std::int64_t size = 0;
    for (const Bytes& entry : SampleEntries()) size += static_cast<std::int64_t>(entry.size());
    return size;
}

// The records of every block, back to back: the text that a load converts. The two special
// surname codes, which iconv refuses, are blanked.
Bytes RecordText() {
    Bytes text;
    for (std::size_t k = 1; k < SampleEntries().size(); ++k) {
        const Bytes& entry = SampleEntries()[k];
        text.insert(text.end(), entry.begin() + 200, entry.end());
    }
    for (const Bytes& codes :
         {Bytes{0xEC, 0x8C, 0xEC, 0x8D, 0xEC, 0x8E}, Bytes{0xEC, 0x8F, 0xEC, 0x8D, 0xEC, 0x8E}}) {
        auto at = std::search(text.begin(), text.end(), codes.begin(), codes.end());
        if (at != text.end()) std::fill_n(at, codes.size(), std::uint8_t{' '});
    }
    return text;
}

void BM_ParseBlocks(benchmark::State& state) {
    const EntryList& entries = SampleEntries();
    Sub_ReadData(entries);
    if (gRetBlocks.size() != kBlocks || gRetBlocks[0].Records[10].Name.stored().size() != 10)
        state.SkipWithError("the sample archive did not parse");
    for (auto _ : state) {
        Sub_ReadData(entries);
        benchmark::DoNotOptimize(gRetBlocks.data());
    }
    state.SetBytesProcessed(state.iterations() * DecodedSize());
}
BENCHMARK(BM_ParseBlocks)->Unit(benchmark::kMillisecond);

// iconv converting the size bytes at input from one encoding to another in one call, each
// iteration; the bytes processed are those of the code page 932 side.
void IconvEachIteration(benchmark::State& state, const char* to, const char* from,
                        const void* input, std::size_t size, std::size_t cp932Bytes) {
    std::vector<char> out(size * 2 + 16);
    iconv_t converter = iconv_open(to, from);
    for (auto _ : state) {
        char* in = static_cast<char*>(const_cast<void*>(input));
        char* written = out.data();
        std::size_t inLeft = size;
        std::size_t outLeft = out.size();
        if (iconv(converter, &in, &inLeft, &written, &outLeft) == static_cast<std::size_t>(-1)) {
            state.SkipWithError("iconv refused the sample text");
            break;
        }
        benchmark::DoNotOptimize(out.data());
    }
    iconv_close(converter);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(cp932Bytes));
}

void BM_Cp932Decode(benchmark::State& state) {
    const Bytes text = RecordText();
    IconvEachIteration(state, "UTF-16LE", "CP932", text.data(), text.size(), text.size());
}
BENCHMARK(BM_Cp932Decode)->Unit(benchmark::kMillisecond);

// The program's own conversion of the same text.
void BM_Cp932ToUnicode(benchmark::State& state) {
    const Bytes text = RecordText();
    for (auto _ : state) benchmark::DoNotOptimize(Cp932ToUnicode(text.data(), text.size()));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_Cp932ToUnicode)->Unit(benchmark::kMillisecond);

// The same text back to code page 932, by iconv and by the program's conversion.
void BM_Cp932Encode(benchmark::State& state) {
    const Bytes bytes = RecordText();
    const std::u16string text = Cp932ToUnicode(bytes.data(), bytes.size());
    IconvEachIteration(state, "CP932", "UTF-16LE", text.data(),
                       static_cast<std::size_t>(text.size()) * 2, bytes.size());
}
BENCHMARK(BM_Cp932Encode)->Unit(benchmark::kMillisecond);

void BM_AppendCp932(benchmark::State& state) {
    const Bytes bytes = RecordText();
    const std::u16string text = Cp932ToUnicode(bytes.data(), bytes.size());
    Bytes out;
    for (auto _ : state) {
        out.clear();
        AppendCp932(text, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_AppendCp932)->Unit(benchmark::kMillisecond);

// The codec alone on the archive of `torva-archive sample OUT 200`: the native figures beside
// those of the WebAssembly build's codec_timing.
void BM_DecodeSampleArchive(benchmark::State& state) {
    const Bytes container = ls11::Encode(SampleEntries());
    for (auto _ : state) benchmark::DoNotOptimize(ls11::Decode(container));
    state.SetBytesProcessed(state.iterations() * DecodedSize());
}
BENCHMARK(BM_DecodeSampleArchive)->Unit(benchmark::kMillisecond);

void BM_EncodeSampleArchive(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ls11::Encode(SampleEntries()));
    state.SetBytesProcessed(state.iterations() * DecodedSize());
}
BENCHMARK(BM_EncodeSampleArchive)->Unit(benchmark::kMillisecond);

void BM_Resave(benchmark::State& state) {
    clsLS11 codec;
    const Bytes container = codec.EncodeLS11(SampleEntries());
    if (codec.DecodeLS11(container) != SampleEntries()) state.SkipWithError("no round trip");
    for (auto _ : state) {
        Sub_ReadData(codec.DecodeLS11(container));
        const Bytes saved = codec.EncodeLS11(Fnc_PutData());
        benchmark::DoNotOptimize(saved.data());
    }
    state.SetBytesProcessed(state.iterations() * DecodedSize());
}
BENCHMARK(BM_Resave)->Unit(benchmark::kMillisecond);

// BM_Resave with one field of every hundredth record edited between the load and the save, as
// a user's session does: an append to the biography.
void BM_SaveAfterEdits(benchmark::State& state) {
    clsLS11 codec;
    const Bytes container = codec.EncodeLS11(SampleEntries());
    const std::u16string appended = u"後に出家した。";
    for (auto _ : state) {
        Sub_ReadData(codec.DecodeLS11(container));
        for (std::size_t n = 0; n < kBlocks * kSlotsPerBlock; n += 100) {
            auto& text = RecordOfLine(gRetBlocks, static_cast<int>(n)).Text;
            text.setText(text.text() + appended);
        }
        const Bytes saved = codec.EncodeLS11(Fnc_PutData());
        benchmark::DoNotOptimize(saved.data());
    }
    if (!gRetBlocks[0].Records[0].Text.text().ends_with(appended))
        state.SkipWithError("the edit did not reach the record");
    state.SetBytesProcessed(state.iterations() * DecodedSize());
}
BENCHMARK(BM_SaveAfterEdits)->Unit(benchmark::kMillisecond);

void BM_ZlibDeflate1Sample(benchmark::State& state) {
    Bytes decoded;
    for (const Bytes& entry : SampleEntries())
        decoded.insert(decoded.end(), entry.begin(), entry.end());
    std::vector<Bytef> out(compressBound(static_cast<uLong>(decoded.size())));
    for (auto _ : state) {
        uLongf size = static_cast<uLongf>(out.size());
        compress2(out.data(), &size, decoded.data(), static_cast<uLong>(decoded.size()), 1);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(decoded.size()));
}
BENCHMARK(BM_ZlibDeflate1Sample)->Unit(benchmark::kMillisecond);

}  // namespace
