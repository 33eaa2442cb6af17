#pragma once

#include <vector>

#include "biography/RetBlock.h"
#include "codec/EntryList.h"

#include "common/Failure.h"

// A block whose records no longer fit the 65535 bytes that its index can address: an overflow
// Failure that knows the block (from 1).
class BlockTooLong : public Failure {
public:
    BlockTooLong(std::size_t block, std::u16string description)
        : Failure(FailureKind::Overflow, std::move(description)), block_(block) {}
    std::size_t block() const { return block_; }

private:
    std::size_t block_;
};

using BlockIndex = std::array<RetOffset, kSlotsPerBlock>;

// The entries of an archive as a save writes them: entry 0 = head, then each block's fresh
// index of 50 little-endian pairs and its records from offset 200 in slot order, and one 0x00
// after the last block. indexes receives every block's offset pairs. An offset above 65535 is a
// BlockTooLong that names the block and the record, raised before any index is returned.
EntryList BuildEntries(const Bytes& head, const std::vector<RetBlock>& blocks,
                       std::vector<BlockIndex>& indexes);
