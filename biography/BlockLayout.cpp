/*
 * Lays out blocks as container entries in two passes. The first appends each block's records
 * behind a zero-filled index and notes where they start; the second writes those positions into
 * the index. A position too large for its two bytes shows up in the second pass as an overflow,
 * which becomes a BlockTooLong. The caller's indexes are assigned only after both passes have
 * succeeded.
 */
#include "biography/BlockLayout.h"

#include <algorithm>
#include <cstdint>

#include "common/Decimal.h"
#include "common/DwordBytes.h"
#include "common/Failure.h"

namespace {

// The overflow of an index value, told as the block and the record that no longer fit.
[[noreturn]] void RaiseBlockTooLong(std::size_t block, std::size_t slot) {
    // The record number counts from 0 across all blocks: slot 7 of block 3 is record 107.
    const int record = static_cast<int>((block - 1) * kSlotsPerBlock + slot);
    throw BlockTooLong(block, u"ブロック " + DecimalText(block) +
                                  u" の列伝が長すぎます（レコード " + DecimalText(record, 4) +
                                  u" の位置が " + DecimalText(kLargestOffset) +
                                  u" バイトを超えます）。列伝を短くしてから保存してください。");
}

// A position inside a block; far beyond the index's range it only has to stay out of it.
std::int32_t ToOffset(std::size_t position) {
    // A plain cast could turn a huge position into a negative or small number that seems to fit;
    // the clamped one still overflows the index.
    return static_cast<std::int32_t>(std::min<std::size_t>(position, INT32_MAX));
}

void WriteIndexValue(Bytes& entry, std::size_t at, std::int32_t value) {
    // Low byte first: 300 (0x012C) is stored as 2C 01.
    entry[at] = GFnc_GetDwordByte(value, 1);
    entry[at + 1] = GFnc_GetDwordByte(value, 2);
}

}  // namespace

EntryList BuildEntries(const Bytes& head, const std::vector<RetBlock>& blocks,
                       std::vector<BlockIndex>& indexes) {
    EntryList entries(blocks.size() + 1);
    entries[0] = head;
    std::vector<BlockIndex> offsets(blocks.size());
    for (std::size_t k = 1; k <= blocks.size(); ++k) {
        const RetBlock& block = blocks[k - 1];
        Bytes& entry = entries[k];
        // Only a capacity hint: a wrong estimate costs a reallocation, not a wrong entry.
        std::size_t estimate = kBlockIndexSize + 1;
        for (const RetRecord& record : block.Records)
            estimate += 12 + record.Name.stored().size() + record.Furigana.stored().size() +
                        record.BirthYear.stored().size() + record.Text.stored().size();
        entry.reserve(estimate);
        entry.assign(kBlockIndexSize, 0x00);
        for (std::size_t s = 0; s < kSlotsPerBlock; ++s) {
            std::int32_t textStart = 0;
            const std::size_t pos = entry.size();
            AppendRetData(block.Records[s], entry, textStart);
            offsets[k - 1][s].RecordStart = ToOffset(pos);
            // AppendRetData gives the text's start relative to the record, so a record at 200 with
            // its text 30 bytes in is indexed as 200 and 230.
            offsets[k - 1][s].TextStart = ToOffset(pos + static_cast<std::size_t>(textStart));
        }
    }
    entries.back().push_back(0x00);
    for (std::size_t k = 1; k <= blocks.size(); ++k) {
        for (std::size_t s = 0; s < kSlotsPerBlock; ++s) {
            const RetOffset& pair = offsets[k - 1][s];
            try {
                WriteIndexValue(entries[k], 4 * s, pair.RecordStart);
                WriteIndexValue(entries[k], 4 * s + 2, pair.TextStart);
            } catch (const Failure& failure) {
                // Other kinds of failure pass on unchanged, since only an overflow means that the
                // block is too long.
                if (failure.kind() != FailureKind::Overflow) throw;
                RaiseBlockTooLong(k, s);
            }
        }
    }
    indexes = std::move(offsets);
    return entries;
}
