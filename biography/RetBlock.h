#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "biography/RetRecord.h"

constexpr int kSlotsPerBlock = 50;
constexpr int kBlockIndexSize = 200;            // 50 little-endian 16-bit pairs
constexpr std::int32_t kLargestOffset = 65535;  // the most an index pair can address

struct RetOffset {
    std::int32_t RecordStart = 0;
    std::int32_t TextStart = 0;
};

// A block of exactly 50 records behind its index of 50 offset pairs.
struct RetBlock {
    std::array<RetOffset, kSlotsPerBlock> Offsets{};
    std::array<RetRecord, kSlotsPerBlock> Records{};
};

// The record of line (or record number) line, counted from 0 over all blocks: slot line % 50 of
// block line / 50. Blocks is a vector of RetBlock, const or not.
template <class Blocks>
auto& RecordOfLine(Blocks& blocks, int line) {
    return blocks[static_cast<std::size_t>(line / kSlotsPerBlock)]
        .Records[static_cast<std::size_t>(line % kSlotsPerBlock)];
}
// The block (from 1) and slot (0 to 49) of a line.
constexpr std::int32_t BlockOfLine(std::int32_t line) {
    return line / kSlotsPerBlock + 1;
}
constexpr std::int32_t SlotOfLine(std::int32_t line) {
    return line % kSlotsPerBlock;
}

// A block of 50 new records with their placeholder texts (登録１…登録５０, ﾄｳﾛｸ1…ﾄｳﾛｸ50,
// "????～????", "未入力") and all offset pairs 0.
RetBlock NewRegisteredBlock();

// 登録 adds a block only below this many lines, 削除 takes one away only above this many.
constexpr int kMostLinesToRegister = 9999;
constexpr int kFewestLinesToDelete = 50;
