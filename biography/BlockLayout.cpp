/*
 * Lays the blocks out as the entries a save encodes, and words the failure when a block outgrows
 * its index. BuildEntries first appends all records and notes where each one starts, then writes
 * these offsets into the space kept at the front of each entry. An offset too large for two bytes
 * becomes a BlockTooLong, to which a catcher can add the result of MostGrownRecord.
 */
#include "biography/BlockLayout.h"

#include <algorithm>
#include <cstdint>

#include "common/Decimal.h"
#include "common/DwordBytes.h"
#include "common/EscapedText.h"
#include "common/Failure.h"

namespace {

// Counts UTF-16 units, not stored bytes. The result is signed so that a shortened record gives a
// negative growth instead of wrapping round.
std::int64_t TextLength(const RetRecord& record) {
    return static_cast<std::int64_t>(record.Name.text().size() + record.Furigana.text().size() +
                                     record.BirthYear.text().size() + record.Text.text().size());
}

// A position inside a block; far beyond the index's range it only has to stay out of it.
std::int32_t ToOffset(std::size_t position) {
    // Without the cap a huge position could turn negative or small in the conversion and pass for
    // a valid offset.
    return static_cast<std::int32_t>(std::min<std::size_t>(position, INT32_MAX));
}

void WriteIndexValue(Bytes& entry, std::size_t at, std::int32_t value) {
    entry[at] = GFnc_GetDwordByte(value, 1);
    entry[at + 1] = GFnc_GetDwordByte(value, 2);
}

std::u16string TooLongWords(std::size_t block, const std::optional<GrownRecord>& mostGrown) {
    // Block 2 covers the numbers 0050 to 0099.
    const int first = static_cast<int>(block - 1) * kSlotsPerBlock;
    std::u16string grown;
    if (mostGrown)
        grown = u"最も長くなったのは番号 " + DecimalText(mostGrown->number, 4) + u" " +
                EscapeControlCharacters(mostGrown->name) + u" (" +
                DecimalText(mostGrown->characters) + u" 文字増) です。";
    return u"ブロック " + DecimalText(block) + u" (番号 " + DecimalText(first, 4) + u" から " +
           DecimalText(first + kSlotsPerBlock - 1, 4) + u") の記録が " +
           DecimalText(kLargestOffset) + u" バイトを超えるため保存できません。" + grown +
           u"このブロックの列伝などを短くしてください。";
}

}  // namespace

BlockTooLong::BlockTooLong(std::size_t block)
    : Failure(FailureKind::Overflow, TooLongWords(block, std::nullopt)), block_(block) {}

std::u16string BlockTooLong::message() const {
    // Worded at each call, so that a record set after the construction appears in it.
    return TooLongWords(block_, mostGrown_);
}

std::optional<GrownRecord> MostGrownRecord(const std::vector<RetBlock>& blocks,
                                           const std::vector<RetBlock>& before, std::size_t block) {
    std::optional<GrownRecord> most;
    for (int slot = 0; slot < kSlotsPerBlock; ++slot) {
        const int number = static_cast<int>(block - 1) * kSlotsPerBlock + slot;
        const RetRecord& now = RecordOfLine(blocks, number);
        const std::int64_t was =
            block <= before.size() ? TextLength(RecordOfLine(before, number)) : 0;
        const std::int64_t grew = TextLength(now) - was;
        // A record that went from 30 to 42 characters has grown by 12. On a tie the lower slot
        // stays, and records that shrank or kept their length are passed over.
        if (grew > 0 && (!most || grew > most->characters))
            most = GrownRecord{number, now.Name.text(), grew};
    }
    return most;
}

EntryList BuildEntries(const Bytes& head, const std::vector<RetBlock>& blocks,
                       std::vector<BlockIndex>& indexes) {
    EntryList entries(blocks.size() + 1);
    entries[0] = head;
    std::vector<BlockIndex> offsets(blocks.size());
    for (std::size_t k = 1; k <= blocks.size(); ++k) {
        const RetBlock& block = blocks[k - 1];
        Bytes& entry = entries[k];
        // Only a reservation: a wrong estimate costs time or memory, not correctness. The 1 is for
        // the closing zero byte.
        std::size_t estimate = kBlockIndexSize + 1;
        for (const RetRecord& record : block.Records)
            estimate += 12 + record.Name.stored().size() + record.Furigana.stored().size() +
                        record.BirthYear.stored().size() + record.Text.stored().size();
        entry.reserve(estimate);
        // Space for the index, filled in by the second pass; it makes the first record start at
        // 200.
        entry.assign(kBlockIndexSize, 0x00);
        for (std::size_t s = 0; s < kSlotsPerBlock; ++s) {
            std::int32_t textStart = 0;
            const std::size_t pos = entry.size();
            AppendRetData(block.Records[s], entry, textStart);
            offsets[k - 1][s].RecordStart = ToOffset(pos);
            // textStart counts from the start of the record, the index from the start of the
            // entry: a record at 200 with its text 20 bytes in gives 220.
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
                // Only an overflow means that the block is too long; other failures pass on
                // unchanged.
                if (failure.kind() != FailureKind::Overflow) throw;
                throw BlockTooLong(k);
            }
        }
    }
    // Handed over last, so the caller's indexes are untouched when a block does not fit.
    indexes = std::move(offsets);
    return entries;
}
