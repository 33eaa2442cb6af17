#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "biography/RetBlock.h"
#include "codec/EntryList.h"

#include "common/Failure.h"

// The record of a block that grew most, in characters of its four texts, since the archive was
// opened or by the table imported.
struct GrownRecord {
    int number;  // over all blocks, from 0
    std::u16string name;
    std::int64_t characters;
};

// A block whose records no longer fit the 65535 bytes that its index can address: an overflow
// Failure that knows the block (from 1) and, once its catcher tells it, the record that grew most.
class BlockTooLong : public Failure {
public:
    explicit BlockTooLong(std::size_t block);
    std::size_t block() const { return block_; }
    void setMostGrown(std::optional<GrownRecord> grown) { mostGrown_ = std::move(grown); }
    // The block, its records' numbers, the record that grew most when known and what to do.
    std::u16string message() const;

private:
    std::size_t block_;
    std::optional<GrownRecord> mostGrown_;
};

// The record of block (from 1) whose texts are longest beside the same record of before (an
// archive as opened; a record it lacks counts as empty); none when no record grew.
std::optional<GrownRecord> MostGrownRecord(const std::vector<RetBlock>& blocks,
                                           const std::vector<RetBlock>& before, std::size_t block);

using BlockIndex = std::array<RetOffset, kSlotsPerBlock>;

// The entries of an archive as a save writes them: entry 0 = head, then each block's fresh
// index of 50 little-endian pairs and its records from offset 200 in slot order, and one 0x00
// after the last block. indexes receives every block's offset pairs. An offset above 65535 is a
// BlockTooLong that names the block and the record, raised before any index is returned.
EntryList BuildEntries(const Bytes& head, const std::vector<RetBlock>& blocks,
                       std::vector<BlockIndex>& indexes);
