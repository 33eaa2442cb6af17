/*
 * Measures how far the start of a block's last text lies below the largest offset, and words the
 * result for the user. Sizes are taken from the stored bytes of the fields, not from decoded
 * characters. The message functions take plain numbers, so they need no block.
 */
#include "biography/BlockRoom.h"

#include "common/Decimal.h"

namespace {

constexpr std::int64_t kTerminatorSize = 3;

std::int64_t BytesBeforeText(const RetRecord& record) {
    return static_cast<std::int64_t>(record.Name.stored().size() + record.Furigana.stored().size() +
                                     record.BirthYear.stored().size()) +
           3 * kTerminatorSize;
}

std::int64_t RecordSize(const RetRecord& record) {
    return BytesBeforeText(record) + static_cast<std::int64_t>(record.Text.stored().size()) +
           kTerminatorSize;
}

// 65535 as 65,535.
std::u16string GroupedDecimal(std::int64_t number) {
    std::u16string digits = DecimalText(number);
    // Works from the right, so an insertion never shifts a place still to be visited: 1234567
    // becomes 1234,567, then 1,234,567.
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, 1, u',');
    return digits;
}

}  // namespace

std::int64_t BlockRoom(const RetBlock& block) {
    std::int64_t lastTextStart = kBlockIndexSize;
    for (std::size_t slot = 0; slot + 1 < kSlotsPerBlock; ++slot)
        lastTextStart += RecordSize(block.Records[slot]);
    // The last text's own length is left out, because no later record starts after it.
    lastTextStart += BytesBeforeText(block.Records[kSlotsPerBlock - 1]);
    return kLargestOffset - lastTextStart;
}

std::u16string BlockFullMessage(std::size_t block, std::int64_t over) {
    // Blocks count from 1 but records from 0, so block 1 starts at record 0; block 0 would wrap
    // around.
    const std::size_t first = (block - 1) * kSlotsPerBlock;
    return u"ブロック " + DecimalText(block) + u" に入りきりません（" +
           GroupedDecimal(kLargestOffset) + u" バイトを " + GroupedDecimal(over) +
           u" バイト超えます）。レコード " + DecimalText(first, 4) + u"～" +
           DecimalText(first + kSlotsPerBlock - 1, 4) + u" の列伝を短くしてから入力してください。";
}

std::u16string TextFrameCaption(std::int64_t room) {
    if (room >= kLittleBlockRoom) return u"テキスト";
    return u"テキスト（残り " + GroupedDecimal(room < 0 ? 0 : room) + u" バイト）";
}
