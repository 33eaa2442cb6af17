/*
 * Checks how four bytes are combined into one number and how a 16-bit value is split into its two
 * bytes, including the overflow failure for values outside 0 to 65535.
 */
#include <gtest/gtest.h>

#include "common/DwordBytes.h"
#include "common/Failure.h"
#include "common/ProcName.h"

TEST(GetDword, CombinesLeastSignificantFirst) {
    EXPECT_EQ(GFnc_GetDword(0x34, 0x12, 0, 0), 4660.0);
    EXPECT_EQ(GFnc_GetDword(255, 255, 255, 255), 4294967295.0);
    EXPECT_STREQ(gProcName, "GFnc_GetDword");
}

TEST(GetDwordByte, SplitsValuesUpTo65535) {
    EXPECT_EQ(GFnc_GetDwordByte(300, 1), 44);
    EXPECT_EQ(GFnc_GetDwordByte(300, 2), 1);
    EXPECT_EQ(GFnc_GetDwordByte(65535, 1), 255);
    // Both bytes of 65535 are 255, so this shows that part 7 is accepted, not which byte it picks.
    EXPECT_EQ(GFnc_GetDwordByte(65535, 7), 255);
    EXPECT_STREQ(gProcName, "GFnc_GetDwordByte");
}

TEST(GetDwordByte, OverflowsOutsideSixteenBitsWhicheverPart) {
    for (auto [value, part] : {std::pair{65536, 1}, {-1, 2}, {-1, 1}, {70000, 2}}) {
        try {
            GFnc_GetDwordByte(value, part);
            FAIL() << value << " part " << part;
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind(), FailureKind::Overflow);
        }
    }
}
