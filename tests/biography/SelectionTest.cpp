/*
 * Checks how SelectIndex splits a line index into a block counted from 1 and a slot counted from
 * 0, at fifty lines a block: 149 gives block 3, slot 49.
 */
#include <gtest/gtest.h>

#include <array>

#include "biography/desktop/ModTorva.h"
#include "tests/support/ProgramStateGuard.h"

namespace {

TEST(SelectionTest, ALineIndexNamesItsBlockAndSlot) {
    const ProgramStateGuard state;
    gRetBlocks.assign(3, RetBlock{});
    // clang-format off
    const std::array<std::array<int, 3>, 4> cases{{
        {0, 1, 0}, {49, 1, 49}, {50, 2, 0}, {149, 3, 49},
    }};
    // clang-format on
    for (const auto& [index, block, slot] : cases) {
        SelectIndex(index);
        EXPECT_EQ(gCurIndex, index);
        EXPECT_EQ(gCurBlock, block);
        EXPECT_EQ(gCurSlot, slot);
        // Comparing addresses proves that SelectedRecord gives the stored record itself and not a
        // copy.
        EXPECT_EQ(&SelectedRecord(), &gRetBlocks[static_cast<std::size_t>(block - 1)]
                                          .Records[static_cast<std::size_t>(slot)]);
    }
}

}  // namespace
