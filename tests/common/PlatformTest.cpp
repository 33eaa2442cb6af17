#include <gtest/gtest.h>

#include "common/desktop/MessageBox.h"
#include "common/desktop/Platform.h"
#include "tests/support/RecordingPlatform.h"

// A platform made inside another's lifetime hands the messages back to the outer one when it
// goes, instead of leaving no platform installed.
TEST(InstalledPlatform, AStandInPutsBackThePlatformBeforeIt) {
    RecordingPlatform outer;
    {
        RecordingPlatform inner;
        EXPECT_EQ(&CurrentPlatform(), &inner);
        GFnc_ShowMessage(QStringLiteral("inner"), kIconInformation, QStringLiteral("完了"));
        EXPECT_EQ(inner.messages.size(), 1u);
    }
    EXPECT_EQ(&CurrentPlatform(), &outer);
    GFnc_ShowMessage(QStringLiteral("outer"), kIconInformation, QStringLiteral("完了"));
    ASSERT_EQ(outer.messages.size(), 1u);
    EXPECT_EQ(outer.messages[0].prompt, QStringLiteral("outer"));
}
