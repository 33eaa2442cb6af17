#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "biography/RetBlock.h"

// How many bytes the records of a block may still grow by before a save can no longer address
// them: 65535 less the largest offset of the block's index, which is where the biography of its
// last record starts (the last biography itself may run past it). Negative for a block that is
// already too long.
std::int64_t BlockRoom(const RetBlock& block);

// An edit that leaves its block with roomAfter is refused when the block no longer fits and the
// edit made it worse; a block that arrived too long may still be shortened.
constexpr bool OverfillsBlock(std::int64_t roomBefore, std::int64_t roomAfter) {
    return roomAfter < 0 && roomAfter < roomBefore;
}

// Below this much room a block shows what is left where the modder types.
constexpr std::int64_t kLittleBlockRoom = 2000;

// The refusal of an edit that would leave block (from 1) over bytes too long.
std::u16string BlockFullMessage(std::size_t block, std::int64_t over);

// The caption of the biography's frame: 「テキスト」, and the room left when it is little.
std::u16string TextFrameCaption(std::int64_t room);
