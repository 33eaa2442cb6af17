/*
 * Checks that a failure carries its description as UTF-16 and, through what(), as UTF-8, and that
 * DescribeFailure turns project and standard exceptions into text.
 */
#include "common/Failure.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace {

TEST(FailureTest, TellsItsDescriptionInJapaneseAndAsUtf8) {
    const Failure failure(FailureKind::FileAccess, u"ファイル「a」は空です。");
    EXPECT_EQ(failure.description(), u"ファイル「a」は空です。");
    EXPECT_STREQ(failure.what(), "ファイル「a」は空です。");
}

TEST(FailureTest, EveryExceptionIsDescribed) {
    EXPECT_EQ(DescribeFailure(Failure(FailureKind::Overflow, DescriptionOf(FailureKind::Overflow))),
              u"オーバーフローしました。");
    EXPECT_EQ(DescribeFailure(InputRefused(u"3 行目", u"武将名が空です。")),
              u"3 行目: 武将名が空です。");
    EXPECT_EQ(DescribeFailure(std::bad_alloc()), u"メモリが不足しています。");
    // The bytes E7 95 AA decode to 番, while the lone FF becomes U+FFFD instead of spoiling the
    // whole description.
    EXPECT_EQ(DescribeFailure(std::runtime_error("disk \xE7\x95\xAA \xFF")), u"disk 番 \uFFFD");
    EXPECT_EQ(DescriptionOf(FailureKind::OutOfRange), u"インデックスが有効範囲にありません。");
    EXPECT_EQ(DescriptionOf(FailureKind::FileAccess), u"");
}

}  // namespace
