// The fingerprint that tells a rewritten archive from the one loaded: every byte counts.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "biography/SampleArchive.h"
#include "biography/desktop/ArchiveFingerprint.h"

namespace {

// One edit made in place on a copy of the loaded bytes; name becomes the last part of the test's
// name.
struct Rewrite {
    const char* name;
    std::function<void(Bytes&)> apply;
};

class FingerprintRewriteTest : public testing::TestWithParam<Rewrite> {
protected:
    static const Bytes& loaded() {
        // Built on first use and shared by the cases that run in one process, so a test must copy
        // it before editing.
        static const Bytes archive = MakeSampleArchive(3);
        return archive;
    }
};

TEST_P(FingerprintRewriteTest, TellsTheRewrittenFileFromTheLoadedOne) {
    Bytes rewritten = loaded();
    GetParam().apply(rewritten);
    EXPECT_NE(FingerprintOf(rewritten), FingerprintOf(loaded()));
}

// The first four edits keep the length, so size alone cannot reveal them. The swap also keeps the
// set of byte values, so only a fingerprint that depends on order notices it; it needs the first
// two bytes to differ.
const std::array kRewrites{
    Rewrite{"FirstByte", [](Bytes& b) { b.front() ^= 1; }},
    Rewrite{"MiddleByte", [](Bytes& b) { b[b.size() / 2] ^= 0x80; }},
    Rewrite{"LastByte", [](Bytes& b) { b.back() ^= 1; }},
    Rewrite{"TwoBytesSwapped", [](Bytes& b) { std::swap(b[0], b[1]); }},
    Rewrite{"CutShort", [](Bytes& b) { b.pop_back(); }},
    Rewrite{"GrownByAZero", [](Bytes& b) { b.push_back(0); }},
};

INSTANTIATE_TEST_SUITE_P(Rewrites, FingerprintRewriteTest, testing::ValuesIn(kRewrites),
                         [](const testing::TestParamInfo<Rewrite>& rewrite) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // no duplicates.
                             return std::string(rewrite.param.name);
                         });

TEST(FingerprintTest, IsTheSameForACopyOfTheSameBytes) {
    const Bytes archive = MakeSampleArchive(3);
    const Bytes copy = archive;
    EXPECT_EQ(FingerprintOf(copy), FingerprintOf(archive));
    EXPECT_EQ(FingerprintOf(archive).size, archive.size());
}

}  // namespace
