// The whole archive of 200 sample blocks as a CSV table and back, each with the load (and for
// the import the save) that the command-line verbs run, against BM_Resave in the same run.
#include <benchmark/benchmark.h>

#include "biography/SampleArchive.h"
#include "biography/desktop/Archive.h"
#include "biography/desktop/ModTorva.h"
#include "biography/desktop/clsLS11.h"
#include "biography/table/RecordTable.h"
#include "biography/table/TableImport.h"

namespace {

struct TableInput {
    EntryList entries = MakeSampleEntries(200);
    Bytes container = clsLS11().EncodeLS11(entries);
    std::int64_t decodedSize = 0;

    TableInput() {
        for (const Bytes& entry : entries) decodedSize += static_cast<std::int64_t>(entry.size());
    }
};

const TableInput& Input() {
    static const TableInput input;
    return input;
}

void BM_ExportCsv(benchmark::State& state) {
    clsLS11 codec;
    for (auto _ : state) {
        Sub_ReadData(codec.DecodeLS11(Input().container));
        const std::string table = ExportRecordTable(gRetBlocks, TableFormat::Csv);
        benchmark::DoNotOptimize(table.data());
    }
    state.SetBytesProcessed(state.iterations() * Input().decodedSize);
}
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond);

// An unchanged table: every row read, matched and compared, and the archive saved.
void BM_ImportCsv(benchmark::State& state) {
    clsLS11 codec;
    Sub_ReadData(Input().entries);
    const std::string table = ExportRecordTable(gRetBlocks, TableFormat::Csv);
    ImportRecordTable(table, TableFormat::Csv, gRetBlocks);
    if (codec.EncodeLS11(Fnc_PutData()) != Input().container)
        state.SkipWithError("the import changed the archive");
    for (auto _ : state) {
        Sub_ReadData(codec.DecodeLS11(Input().container));
        ImportRecordTable(table, TableFormat::Csv, gRetBlocks);
        const Bytes saved = codec.EncodeLS11(Fnc_PutData());
        benchmark::DoNotOptimize(saved.data());
    }
    state.SetBytesProcessed(state.iterations() * Input().decodedSize);
}
BENCHMARK(BM_ImportCsv)->Unit(benchmark::kMillisecond);

}  // namespace
