/*
 * Loads the archive into the globals gHeadEntry and gRetBlocks and saves it from them. A load
 * reads the file, decodes it with gCodec into entries and parses every entry after the first into
 * a block; a save lays the entries out again, encodes them and writes the file. The editor's and
 * the command line's entry points share LoadArchive and SaveArchive. A failed load empties the
 * globals and ends the program, while a failed save returns false and leaves the program running.
 */
#include "biography/Archive.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>

#include "biography/BlockLayout.h"
#include "biography/ModTorva.h"
#include "common/ConsolePlatform.h"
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

// The globals are emptied before the message is shown, so nothing of the failed load is there
// while it is up. The name shown is whatever gProcName holds at that moment.
[[noreturn]] void ReportAndEnd(const std::exception& failure) {
    ClearArchive();
    ShowUnexpectedError(DescribeFailure(failure), gProcName);
    EndProgramAtOnce();
}

// Who reads the input error: the editor's is the one fixed sentence, the command-line tool's
// adds a line saying where the load broke.
enum class Audience { Editor, CommandLine };

// Sub_ReadData with the entries handed over, so that they are not copied: the blocks' records
// keep their bytes in them.
void ReadEntries(EntryList entries, Audience audience) {
    gProcName = "Sub_ReadData";
    QString prompt = QStringLiteral("入力ファイルが不正です。");
    try {
        // Also guards the code below: with no entries, size() - 1 would wrap round to a huge count
        // and front() would have nothing to return.
        if (entries.empty()) RaiseOutOfRange();
        // Parsed aside and moved in only when every block has parsed.
        std::vector<RetBlock> blocks;
        blocks.reserve(entries.size() - 1);
        for (std::size_t k = 1; k < entries.size(); ++k) {
            try {
                // The shared pointer takes over the entry's bytes, and the records made from it
                // keep them alive after this list is gone. k counts from 1 because entry 0 is the
                // head, so it doubles as the block number in messages.
                blocks.push_back(
                    ReadBlockEntry(std::make_shared<const Bytes>(std::move(entries[k])), k));
            } catch (const InputRefused& refusal) {
                // The added line goes into the prompt that the outer handler shows after the
                // rethrow.
                if (audience == Audience::CommandLine)
                    prompt += QStringLiteral("\r\n") + refusal.message();
                throw;
            }
        }
        gHeadEntry = std::move(entries.front());
        gRetBlocks = std::move(blocks);
    } catch (const std::bad_alloc& failure) {
        // Must stand before the general handler, which would otherwise catch it and blame the
        // input file for a lack of memory.
        ReportAndEnd(failure);
    } catch (const std::exception&) {
        ClearArchive();
        GFnc_ShowMessage(prompt, kIconCritical, QStringLiteral("入力エラー"));
        EndProgramAtOnce();
    }
}

void LoadArchive(const QString& name, bool inProgramDirectory,
                 const std::function<void()>& addLstName, Audience audience) {
    gProcName = "Sub_ReadBfile";
    ClearArchive();  // a load that fails leaves nothing behind
    try {
        EntryList entries;
        {
            // The inner scope frees the file's bytes before the blocks are parsed.
            const Bytes file = GFnc_ReadFile(name, inProgramDirectory);
            entries = Codec().DecodeLS11(file);
        }
        // An archive needs a block besides entry 0.
        if (entries.size() < 2) RaiseOutOfRange();
        // A block that does not parse does not come back here, as ReadEntries ends the program
        // itself. The handler below serves the reading, the decoding, the count check and
        // addLstName, which runs once both globals are filled.
        ReadEntries(std::move(entries), audience);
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
            // The whole container is built before the file is touched, so a block too long to save
            // leaves the file as it was. The scope frees the entries before the write.
            const EntryList entries = Fnc_PutData();
            container = Codec().EncodeLS11(entries);
        }
        GSub_SaveFile(container, name, inProgramDirectory);
        return true;
    } catch (const FailureReported&) {
        // Returns without a message, unlike the handler below.
        return false;
    } catch (const std::exception& failure) {
        ShowUnexpectedError(DescribeFailure(failure), gProcName);
        return false;
    }
}

}  // namespace

RetBlock ReadBlockEntry(const std::shared_ptr<const Bytes>& entry, std::size_t number) {
    RetBlock block;
    if (entry->size() < static_cast<std::size_t>(kBlockIndexSize))
        RefuseInput(
            QStringLiteral("ブロック %1").arg(number),
            QStringLiteral("%1 バイトの索引より短いため読み込めません。").arg(kBlockIndexSize));
    // Each slot has four index bytes, two for each offset, low byte first: slot 3 is at bytes 12
    // to 15, and C8 00 reads as 200. The upper two bytes are given as 0, so an offset lies between
    // 0 and 65535.
    for (std::size_t s = 0; s < kSlotsPerBlock; ++s) {
        const std::uint8_t* pair = entry->data() + 4 * s;
        block.Offsets[s].RecordStart = ToLong(GFnc_GetDword(pair[0], pair[1], 0, 0));
        block.Offsets[s].TextStart = ToLong(GFnc_GetDword(pair[2], pair[3], 0, 0));
    }
    for (std::size_t s = 0; s < kSlotsPerBlock; ++s) {
        try {
            block.Records[s] = Fnc_ReadRetData(entry, block.Offsets[s].RecordStart);
        } catch (const Failure&) {
            // The list numbers run on across blocks from 0: block 2, slot 3 is (2 - 1) * 50 + 3 =
            // 53, shown as 0053.
            const std::size_t line = (number - 1) * kSlotsPerBlock + s;
            RefuseInput(QStringLiteral("ブロック %1 のスロット %2 (一覧の %3)")
                            .arg(number)
                            .arg(s)
                            .arg(line, 4, 10, QLatin1Char('0')),
                        QStringLiteral("レコードを読み込めません。"));
        }
    }
    return block;
}

void Sub_ReadBfile(const std::function<void()>& addLstName) {
    LoadArchive(kArchiveName, true, addLstName, Audience::Editor);
}

// ReadEntries takes its list by value, so the caller's entries are copied and stay intact.
void Sub_ReadData(const EntryList& entries) {
    ReadEntries(entries, Audience::Editor);
}

EntryList Fnc_PutData() {
    gProcName = "Fnc_PutData";
    std::vector<BlockIndex> indexes;
    EntryList entries = BuildEntries(gHeadEntry, gRetBlocks, indexes);
    // Reached only when every block fitted. The offsets in memory change here, before the file is
    // written, and keep their new values even if that write fails.
    for (std::size_t k = 0; k < gRetBlocks.size(); ++k) gRetBlocks[k].Offsets = indexes[k];
    return entries;
}

bool GSub_SaveBfile() {
    return SaveArchive(kArchiveName, true);
}

void LoadArchiveFrom(const QString& path) {
    const ConcernedFile concerned(path);
    LoadArchive(path, false, {}, Audience::CommandLine);
}

bool SaveArchiveTo(const QString& path) {
    const ConcernedFile concerned(path);
    return SaveArchive(path, false);
}
