/*
 * Checks what reaches the platform when a message is requested, by reading the list that a
 * RecordingPlatform keeps. Each test constructs that platform first, because it is the current
 * platform only during its own lifetime and a message shown earlier would not land in its list.
 * The message calls then run, and the recorded fields are compared with literal text.
 */
#include <gtest/gtest.h>

#include "common/desktop/MessageBox.h"
#include "common/desktop/UnexpectedError.h"
#include "tests/support/RecordingPlatform.h"

TEST(ShowMessage, BlankPromptShowsNothing) {
    RecordingPlatform platform;
    EXPECT_EQ(GFnc_ShowMessage(QStringLiteral("   "), 64, QStringLiteral("完了")), 0);
    EXPECT_EQ(GFnc_ShowMessage(QString(), 64, QStringLiteral("完了")), 0);
    EXPECT_TRUE(platform.messages.empty());
}

TEST(ShowMessage, BlankTitleBecomesProgramName) {
    RecordingPlatform platform;
    EXPECT_EQ(GFnc_ShowMessage(QStringLiteral("a"), 48, QString()), 1);
    EXPECT_EQ(GFnc_ShowMessage(QStringLiteral("b"), 48, QStringLiteral("  ")), 1);
    // Blankness decides only whether the title is replaced: the spaces around a non-blank prompt
    // or title arrive untrimmed.
    EXPECT_EQ(GFnc_ShowMessage(QStringLiteral(" c "), 16, QStringLiteral(" 完了 ")), 1);
    ASSERT_EQ(platform.messages.size(), 3u);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("TORVA"));
    EXPECT_EQ(platform.messages[1].title, QStringLiteral("TORVA"));
    EXPECT_EQ(platform.messages[2].title, QStringLiteral(" 完了 "));
    EXPECT_EQ(platform.messages[2].prompt, QStringLiteral(" c "));
    EXPECT_EQ(platform.messages[2].buttons, 16);
}

TEST(ShowMessage, AFullWidthSpaceIsNotBlank) {
    RecordingPlatform platform;
    // QString's own trimming treats U+3000 as white space, so a blank check built on trimmed()
    // would drop this prompt and fail here.
    const QString fullWidthSpace = QStringLiteral("\u3000");
    EXPECT_EQ(GFnc_ShowMessage(fullWidthSpace, 64, fullWidthSpace), 1);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, fullWidthSpace);
    EXPECT_EQ(platform.messages[0].title, fullWidthSpace);
}

// A name or a cell in a message could drive the terminal or reorder how the message reads.
TEST(ShowMessage, ControlCharactersAndDirectionMarksAreShownAsEscapes) {
    RecordingPlatform platform;
    GFnc_ShowMessage(QStringLiteral("「a\u202Eb\x1B[2J」\r\n2 行目\u0085"), 48,
                     QStringLiteral("入力エラー"));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, QStringLiteral("「a\\u202Eb\\x1B[2J」\r\n2 行目\\x85"));
}

TEST(UnexpectedError, ReportHasThreeLinesEachClosedByCrLf) {
    RecordingPlatform platform;
    ShowUnexpectedError(QStringLiteral("オーバーフローしました。"), "GFnc_GetDwordByte");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt,
              QStringLiteral("予期せぬエラーが発生しました。\r\nオーバーフローしました。\r\n"
                             "GFnc_GetDwordByte\r\n"));
    EXPECT_EQ(platform.messages[0].buttons, 16);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("予期せぬエラー"));
    // Without a name the text ends after the second CR LF, with no empty third line.
    EXPECT_EQ(UnexpectedErrorTextWithoutName(QStringLiteral("x")),
              QStringLiteral("予期せぬエラーが発生しました。\r\nx\r\n"));
}
