/*
 * Turns an archive file's bytes into a LoadedArchive and back, working on the archive it is given
 * instead of on global blocks. DecodeArchive decodes the container and has ReadArchiveEntries
 * parse each entry after the first; EncodeArchive lays the entries out through PutArchiveEntries
 * and encodes them. Failures go to the caller as exceptions, without a message shown here.
 */
#include "biography/ArchiveBytes.h"

#include "biography/BlockLayout.h"
#include "codec/Ls11Decoder.h"
#include "codec/Ls11Encoder.h"
#include "common/Decimal.h"
#include "common/DwordBytes.h"
#include "common/Failure.h"
#include "common/ProcName.h"

namespace {

// ReadBlockEntry into a block of default records, so that a load builds each block in its place.
void ReadBlockEntryInto(RetBlock& block, const std::shared_ptr<const Bytes>& entry,
                        std::size_t number) {
    if (entry->size() < static_cast<std::size_t>(kBlockIndexSize))
        RefuseInput(u"ブロック " + DecimalText(number),
                    DecimalText(kBlockIndexSize) + u" バイトの索引より短いため読み込めません。");
    for (std::size_t s = 0; s < kSlotsPerBlock; ++s) {
        const std::uint8_t* pair = entry->data() + 4 * s;
        block.Offsets[s].RecordStart = ToLong(GFnc_GetDword(pair[0], pair[1], 0, 0));
        block.Offsets[s].TextStart = ToLong(GFnc_GetDword(pair[2], pair[3], 0, 0));
    }
    for (std::size_t s = 0; s < kSlotsPerBlock; ++s) {
        try {
            block.Records[s] = Fnc_ReadRetData(entry, block.Offsets[s].RecordStart);
        } catch (const Failure&) {
            // Block 3, slot 7 gives 2 * 50 + 7 = 107, the record's number over all blocks from 0.
            const std::size_t line = (number - 1) * kSlotsPerBlock + s;
            RefuseInput(u"ブロック " + DecimalText(number) + u" のスロット " + DecimalText(s) +
                            u" (一覧の " + DecimalText(line, 4) + u")",
                        u"レコードを読み込めません。");
        }
    }
}

}  // namespace

RetBlock ReadBlockEntry(const std::shared_ptr<const Bytes>& entry, std::size_t number) {
    RetBlock block;
    ReadBlockEntryInto(block, entry, number);
    return block;
}

LoadedArchive ReadArchiveEntries(EntryList entries) {
    // Without this check size() - 1 would wrap round below and front() would be undefined.
    if (entries.empty()) RaiseOutOfRange();
    LoadedArchive archive;
    archive.blocks.reserve(entries.size() - 1);
    for (std::size_t k = 1; k < entries.size(); ++k)
        ReadBlockEntryInto(archive.blocks.emplace_back(),
                           std::make_shared<const Bytes>(std::move(entries[k])), k);
    archive.headEntry = std::move(entries.front());
    return archive;
}

EntryList PutArchiveEntries(const Bytes& headEntry, std::vector<RetBlock>& blocks) {
    gProcName = "Fnc_PutData";
    std::vector<BlockIndex> indexes;
    EntryList entries = BuildEntries(headEntry, blocks, indexes);
    // BuildEntries has returned by now, so a block that is too long leaves every block's offsets
    // alone.
    for (std::size_t k = 0; k < blocks.size(); ++k) blocks[k].Offsets = indexes[k];
    return entries;
}

LoadedArchive DecodeArchive(const Bytes& file) {
    EntryList entries = ls11::Decode(file);
    // Checked here because ReadArchiveEntries accepts a lone entry 0 and would return an archive
    // with no blocks.
    if (entries.size() < 2) throw NoBlockInArchive();
    return ReadArchiveEntries(std::move(entries));
}

// The archive is not const because its blocks take on the offsets written.
Bytes EncodeArchive(LoadedArchive& archive) {
    return ls11::Encode(PutArchiveEntries(archive.headEntry, archive.blocks));
}
