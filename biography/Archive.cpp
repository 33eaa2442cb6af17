#include "biography/Archive.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>

#include "biography/BlockLayout.h"
#include "biography/ModTorva.h"
#include "common/DwordBytes.h"
#include "common/Failure.h"
#include "common/FileIo.h"
#include "common/MessageBox.h"
#include "common/Platform.h"
#include "common/ProcName.h"
#include "common/UnexpectedError.h"

namespace {

const QString kArchiveName = QStringLiteral("bfile.qdt");

clsLS11& Codec() {
    Q_ASSERT_X(gCodec, "Codec", "the codec object is created before any load or save");
    return *gCodec;
}

void ClearArchive() {
    gHeadEntry.clear();
    gRetBlocks.clear();
}

[[noreturn]] void ReportAndEnd(const std::exception& failure) {
    ClearArchive();
    ShowUnexpectedError(DescribeFailure(failure), gProcName);
    EndProgramAtOnce();
}

// The block's records keep their bytes in the entry, which they share.
RetBlock ReadBlock(const std::shared_ptr<const Bytes>& entry) {
    RetBlock block;
    if (entry->size() < static_cast<std::size_t>(kBlockIndexSize)) RaiseOutOfRange();
    for (std::size_t s = 0; s < kSlotsPerBlock; ++s) {
        const std::uint8_t* pair = entry->data() + 4 * s;
        block.Offsets[s].RecordStart = ToLong(GFnc_GetDword(pair[0], pair[1], 0, 0));
        block.Offsets[s].TextStart = ToLong(GFnc_GetDword(pair[2], pair[3], 0, 0));
    }
    for (std::size_t s = 0; s < kSlotsPerBlock; ++s)
        block.Records[s] = Fnc_ReadRetData(entry, block.Offsets[s].RecordStart);
    return block;
}

// Sub_ReadData with the entries handed over, so that they are not copied.
void ReadEntries(EntryList entries) {
    gProcName = "Sub_ReadData";
    try {
        if (entries.empty()) RaiseOutOfRange();
        // Parsed aside and moved in only when every block has parsed.
        std::vector<RetBlock> blocks;
        blocks.reserve(entries.size() - 1);
        for (std::size_t k = 1; k < entries.size(); ++k)
            blocks.push_back(ReadBlock(std::make_shared<const Bytes>(std::move(entries[k]))));
        gHeadEntry = std::move(entries.front());
        gRetBlocks = std::move(blocks);
    } catch (const std::bad_alloc& failure) {
        ReportAndEnd(failure);
    } catch (const std::exception&) {
        ClearArchive();
        GFnc_ShowMessage(QStringLiteral("入力ファイルが不正です。"), kIconCritical,
                         QStringLiteral("入力エラー"));
        EndProgramAtOnce();
    }
}

void LoadArchive(const QString& name, bool inProgramDirectory,
                 const std::function<void()>& addLstName) {
    gProcName = "Sub_ReadBfile";
    ClearArchive();  // a load that fails leaves nothing behind
    try {
        EntryList entries;
        {
            const Bytes file = GFnc_ReadFile(name, inProgramDirectory);
            entries = Codec().DecodeLS11(file);
        }
        // An archive needs a block besides entry 0.
        if (entries.size() < 2) RaiseOutOfRange();
        ReadEntries(std::move(entries));
        if (addLstName) addLstName();
    } catch (const std::exception& failure) {
        ReportAndEnd(failure);
    }
}

bool SaveArchive(const QString& name, bool inProgramDirectory) {
    gProcName = "GSub_SaveBfile";
    try {
        Bytes container;
        {
            const EntryList entries = Fnc_PutData();
            container = Codec().EncodeLS11(entries);
        }
        GSub_SaveFile(container, name, inProgramDirectory);
        return true;
    } catch (const FailureReported&) {
        return false;
    } catch (const std::exception& failure) {
        ShowUnexpectedError(DescribeFailure(failure), gProcName);
        return false;
    }
}

}  // namespace

void Sub_ReadBfile(const std::function<void()>& addLstName) {
    LoadArchive(kArchiveName, true, addLstName);
}

void Sub_ReadData(const EntryList& entries) {
    ReadEntries(entries);
}

EntryList Fnc_PutData() {
    gProcName = "Fnc_PutData";
    std::vector<BlockIndex> indexes;
    EntryList entries = BuildEntries(gHeadEntry, gRetBlocks, indexes);
    for (std::size_t k = 0; k < gRetBlocks.size(); ++k) gRetBlocks[k].Offsets = indexes[k];
    return entries;
}

bool GSub_SaveBfile() {
    return SaveArchive(kArchiveName, true);
}

void LoadArchiveFrom(const QString& path) {
    LoadArchive(path, false, {});
}

bool SaveArchiveTo(const QString& path) {
    return SaveArchive(path, false);
}
