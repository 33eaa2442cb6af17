// What the editor does per keystroke and per search on an archive of 200 sample blocks: the
// session's typing of one character beside the check of the block's room that every edit makes,
// and the search of every field beside the search of the names.
#include <benchmark/benchmark.h>

#include <vector>

#include "biography/ArchiveBytes.h"
#include "biography/BlockRoom.h"
#include "biography/FieldSearch.h"
#include "biography/NameList.h"
#include "biography/SampleArchive.h"
#include "biography/editor/EditorSession.h"

namespace {

constexpr int kBlocks = 200;

const Bytes& SampleFile() {
    static const Bytes file = MakeSampleArchive(kBlocks);
    return file;
}

const std::vector<RetBlock>& SampleBlocks() {
    static const LoadedArchive archive = DecodeArchive(SampleFile());
    return archive.blocks;
}

// One character typed at the end of the last record's biography, and taken back, each
// iteration: two keystrokes.
void BM_TypeAKeystroke(benchmark::State& state) {
    EditorSession session;
    session.open(SampleFile(), u"bfile.qdt");
    session.select(kBlocks * kSlotsPerBlock - 1);
    const std::u16string text = session.boxText(SessionBox::Biography);
    const std::u16string typed = text + u"あ";
    for (auto _ : state) {
        benchmark::DoNotOptimize(session.type(SessionBox::Biography, typed));
        benchmark::DoNotOptimize(session.type(SessionBox::Biography, text));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_TypeAKeystroke)->Unit(benchmark::kMicrosecond);

void BM_BlockRoom(benchmark::State& state) {
    const RetBlock& block = SampleBlocks().back();
    for (auto _ : state) benchmark::DoNotOptimize(BlockRoom(block));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BlockRoom)->Unit(benchmark::kMicrosecond);

// A text that no record holds: the whole walk, every field or every name.
void BM_FindInEveryField(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(FindInFields(SampleBlocks(), u"ＺＺＺ", {}, true));
}
BENCHMARK(BM_FindInEveryField)->Unit(benchmark::kMillisecond);

void BM_FindInNames(benchmark::State& state) {
    const std::vector<RetBlock>& blocks = SampleBlocks();
    auto nameOf = [&](int row) -> const std::u16string& {
        return RecordOfLine(blocks, row).Name.text();
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(FindNextName(kBlocks * kSlotsPerBlock, 0, u"ＺＺＺ", nameOf));
}
BENCHMARK(BM_FindInNames)->Unit(benchmark::kMillisecond);

}  // namespace
