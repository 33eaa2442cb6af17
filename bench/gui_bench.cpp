// The editor window with a full list of 10,000 lines, on the offscreen platform: filling the
// list is the reference that searching, selecting and registering are measured against.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "app/Startup.h"
#include "app/frmTORVA.h"
#include "biography/SampleArchive.h"
#include "biography/desktop/Archive.h"
#include "biography/desktop/ModTorva.h"
#include "biography/desktop/clsLS11.h"
#include "common/desktop/ProgramDirectory.h"
#include "tests/support/ProgramStateGuard.h"
#include "tests/support/RecordingPlatform.h"

namespace {

constexpr int kFullBlocks = 200;

// Made once, since the benchmarks only read it; each one parses its own records from it.
const EntryList& SampleEntries() {
    static const EntryList entries = MakeSampleEntries(kFullBlocks);
    return entries;
}

// The window, shown, with the sample archive's first blocks loaded and listed.
// Nothing here may end the program: a ProgramEnded that escapes stops the run.
frmTORVA& EditorWithBlocks(int blocks) {
    // These three last across all benchmarks. The directory comes first because the guard takes
    // its path, and as statics are destroyed in reverse order it also outlives the guard.
    static QTemporaryDir directory;
    static ProgramStateGuard state(directory.path());
    static RecordingPlatform platform;
    ResetModuleState();
    gCodec = std::make_unique<clsLS11>();
    Sub_ReadData(SampleEntries());
    // The whole archive is parsed, then cut to the blocks wanted: 199 drops just the last one.
    gRetBlocks.resize(static_cast<std::size_t>(blocks));
    frmTORVA& form = EnsureEditorForm();
    form.Sub_AddLstName();
    form.show();
    return form;
}

void BM_FillList(benchmark::State& state) {
    frmTORVA& form = EditorWithBlocks(kFullBlocks);
    for (auto _ : state) form.Sub_AddLstName();
    if (form.lineCount() != kFullBlocks * kSlotsPerBlock) state.SkipWithError("list not filled");
}
BENCHMARK(BM_FillList)->Unit(benchmark::kMicrosecond);

// Searches for a text expected on no line, so that no early match shortens the work; gCurIndex
// still at 0 afterwards confirms it.
void BM_SearchWrap(benchmark::State& state) {
    frmTORVA& form = EditorWithBlocks(kFullBlocks);
    form.findChild<QLineEdit*>(QStringLiteral("txtSearch"))->setText(QStringLiteral("該当者なし"));
    for (auto _ : state) form.btnSearch_Click();
    if (gCurIndex != 0) state.SkipWithError("the search found a line");
}
BENCHMARK(BM_SearchWrap)->Unit(benchmark::kMicrosecond);

void BM_SelectRecord(benchmark::State& state) {
    frmTORVA& form = EditorWithBlocks(kFullBlocks);
    auto* list = form.findChild<QListView*>(QStringLiteral("lstName"));
    int line = 0;
    for (auto _ : state) {
        // 4999 shares no factor with the 10,000 lines, so the steps 0, 4999, 9998, 4997 and so on
        // reach every line before one repeats, and each selection is a real change far from the
        // last.
        line = (line + 4999) % form.lineCount();
        list->setCurrentIndex(list->model()->index(line, 0));
    }
    if (gCurIndex != line) state.SkipWithError("the selection did not follow");
}
BENCHMARK(BM_SelectRecord)->Unit(benchmark::kMicrosecond);

void BM_Save200(benchmark::State& state) {
    frmTORVA& form = EditorWithBlocks(kFullBlocks);
    for (auto _ : state) form.btnSave_Click();
    // Tests only that the file exists, not what it holds.
    if (!QFileInfo(PathInProgramDirectory(QStringLiteral("bfile.qdt"))).isFile())
        state.SkipWithError("nothing saved");
}
BENCHMARK(BM_Save200)->Unit(benchmark::kMillisecond);

// Twenty characters typed one at a time into the biography of a record in the middle, then the
// typing undone as the one step it joined into.
void BM_TypeAndUndo(benchmark::State& state) {
    frmTORVA& form = EditorWithBlocks(kFullBlocks);
    auto* list = form.findChild<QListView*>(QStringLiteral("lstName"));
    auto* biography = form.findChild<QPlainTextEdit*>(QStringLiteral("txtRetText"));
    list->setCurrentIndex(list->model()->index(5000, 0));
    const QString before = biography->toPlainText();
    for (auto _ : state) {
        for (int typed = 0; typed < 20; ++typed) biography->insertPlainText(QStringLiteral("あ"));
        form.Form_Undo();
    }
    if (biography->toPlainText() != before) state.SkipWithError("the typing was not undone");
}
BENCHMARK(BM_TypeAndUndo)->Unit(benchmark::kMicrosecond);

// Times the two clicks as a pair. Starting one block short of the full 200, each iteration should
// end with the count it began with, which the check after the loop confirms.
void BM_RegisterDelete(benchmark::State& state) {
    frmTORVA& form = EditorWithBlocks(kFullBlocks - 1);
    for (auto _ : state) {
        form.btnRegist_Click();
        form.btnDelete_Click();
    }
    if (gRetBlocks.size() != kFullBlocks - 1) state.SkipWithError("blocks not restored");
}
BENCHMARK(BM_RegisterDelete)->Unit(benchmark::kMicrosecond);

}  // namespace
