/*
 * Checks how much memory a process may still use, through two tables of cases. The first hands
 * AvailableMemoryOf finished readings: the text of meminfo, pairs of cgroup limit and usage, an
 * address space limit with the text of a process status, and the physical memory. The second
 * writes cgroup files below a temporary root and lets CgroupLevelsOf turn them, with a cgroup
 * listing, into such pairs before AvailableMemoryOf sees them. In both tables the expected value
 * is the smallest amount that any reading leaves.
 */
#include "common/desktop/AvailableMemory.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <array>
#include <limits>
#include <utility>
#include <vector>

#include "common/desktop/AvailableMemoryTesting.h"

namespace {

// The shift is done in 32-bit unsigned int and widened afterwards, which suffices up to 1u << 31.
// Products such as 16 * kGiB are 64-bit already.
constexpr std::uint64_t kMiB = 1u << 20;
constexpr std::uint64_t kGiB = 1u << 30;

// 3145728 kB times 1024 is 3 GiB, the ceiling for the cases that use this text. The table below
// copies it, so it must be defined first: objects of one file are initialised in the order of
// their definition.
const QByteArray kMeminfo =
    "MemTotal:       16384000 kB\n"
    "MemFree:          524288 kB\n"
    "MemAvailable:    3145728 kB\n"
    "Buffers:          102400 kB\n";

struct ReadingsCase {
    const char* what;
    MemoryReadings readings;
    // Each level counts as limit less usage: 2147483648 - 1610612736 leaves 512 MiB, less than the
    // 4 GiB of the level after it. A usage above its limit gives 0 and must not wrap around, as
    // 1000 - 2000 would in unsigned arithmetic.
    std::uint64_t available;
};

// clang-format off
const std::array<ReadingsCase, 10> kCases{{
    {"MemAvailable, not the physical memory",
     {kMeminfo, {}, std::nullopt, {}, 16 * kGiB}, 3 * kGiB},
    {"the physical memory where MemAvailable is missing",
     {"MemTotal: 1024 kB\n", {}, std::nullopt, {}, 2 * kGiB}, 2 * kGiB},
    {"a MemAvailable without its unit limits nothing",
     {"MemAvailable: 12\n", {}, std::nullopt, {}, 2 * kGiB}, 2 * kGiB},
    {"nothing known",
     {{}, {}, std::nullopt, {}, std::nullopt}, std::numeric_limits<std::uint64_t>::max()},
    {"a cgroup's limit less what it uses",
     {kMeminfo, {{"1073741824\n", "268435456\n"}}, std::nullopt, {}, 16 * kGiB}, 768 * kMiB},
    {"a cgroup without a limit",
     {kMeminfo, {{"max\n", "268435456\n"}}, std::nullopt, {}, 16 * kGiB}, 3 * kGiB},
    {"the lowest of the levels above",
     {kMeminfo, {{"max\n", "1\n"}, {"2147483648\n", "1610612736\n"}, {"4294967296\n", "0\n"}},
      std::nullopt, {}, 16 * kGiB}, 512 * kMiB},
    {"a cgroup over its limit",
     {kMeminfo, {{"1000\n", "2000\n"}}, std::nullopt, {}, 16 * kGiB}, 0},
    {"the address space limit less VmSize",
     {kMeminfo, {}, 2 * kGiB, "Name:\ttorva\nVmPeak:\t 999999 kB\nVmSize:\t  524288 kB\n", 16 * kGiB},
     1536 * kMiB},
    {"an address space used up",
     {kMeminfo, {}, kGiB, "VmSize:\t 2097152 kB\n", 16 * kGiB}, 0},
}};
// clang-format on

class AvailableMemoryOfReadings : public testing::TestWithParam<ReadingsCase> {};

TEST_P(AvailableMemoryOfReadings, IsTheLeastThatAnyReadingAllows) {
    EXPECT_EQ(AvailableMemoryOf(GetParam().readings), GetParam().available) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Readings, AvailableMemoryOfReadings, testing::ValuesIn(kCases));

// A made-up /proc/self/cgroup and the files of the cgroup file systems below a made-up root.
struct CgroupCase {
    const char* what;
    QByteArray selfCgroup;
    std::vector<std::pair<const char*, QByteArray>> files;  // path below the root, content
    std::uint64_t available;
};

// Version 1 reports a missing limit as a huge number, not as "max". Less any usage in the table it
// stays far above the 3 GiB of kMeminfo, which then decides.
const QByteArray kV1Unlimited = "9223372036854771712\n";

// Under a version 1 memory limit of 3 GiB, an archive that claimed 6 GiB got the tool killed by
// the out-of-memory killer: only version 2 was read.
// clang-format off
const std::array<CgroupCase, 7> kCgroupCases{{
    {"version 2, the process's folder and the ones above it",
     "0::/user.slice/app.scope\n",
     {{"user.slice/app.scope/memory.max", "1073741824\n"},
      {"user.slice/app.scope/memory.current", "268435456\n"},
      {"user.slice/memory.max", "max\n"}, {"user.slice/memory.current", "1\n"}},
     768 * kMiB},
    {"version 1, the memory controller's own line",
     "5:cpu,cpuacct:/docker/c1\n4:memory:/docker/c1\n1:name=systemd:/docker/c1\n",
     {{"memory/docker/c1/memory.limit_in_bytes", "3221225472\n"},
      {"memory/docker/c1/memory.usage_in_bytes", "1073741824\n"},
      {"memory/memory.limit_in_bytes", kV1Unlimited},
      {"memory/memory.usage_in_bytes", "8589934592\n"}},
     2 * kGiB},
    {"version 1, memory mounted with another controller",
     "7:cpuset,memory:/job\n",
     {{"memory/job/memory.limit_in_bytes", "1073741824\n"},
      {"memory/job/memory.usage_in_bytes", "536870912\n"}},
     512 * kMiB},
    {"version 1 in a container that sees the host's path: its root is its own cgroup",
     "4:memory:/docker/c1\n",
     {{"memory/memory.limit_in_bytes", "1073741824\n"},
      {"memory/memory.usage_in_bytes", "805306368\n"}},
     256 * kMiB},
    {"version 1 without a limit",
     "4:memory:/\n",
     {{"memory/memory.limit_in_bytes", kV1Unlimited},
      {"memory/memory.usage_in_bytes", "1073741824\n"}},
     3 * kGiB},
    {"both versions at once: the lower",
     "4:memory:/a\n0::/b\n",
     {{"memory/a/memory.limit_in_bytes", "2147483648\n"},
      {"memory/a/memory.usage_in_bytes", "0\n"},
      {"b/memory.max", "1610612736\n"}, {"b/memory.current", "0\n"}},
     1536 * kMiB},
    {"a version 1 line of another controller limits nothing",
     "3:cpu:/docker/c1\n",
     {{"cpu/docker/c1/memory.limit_in_bytes", "1\n"},
      {"cpu/docker/c1/memory.usage_in_bytes", "0\n"}},
     3 * kGiB},
}};
// clang-format on

class CgroupFiles : public testing::TestWithParam<CgroupCase> {};

TEST_P(CgroupFiles, LimitTheMemoryAsTheirVersionSays) {
    const CgroupCase& c = GetParam();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // The names hold several folders, so each file needs its parents made first. QFile writes out
    // and closes at the end of each round, before CgroupLevelsOf reads.
    for (const auto& [name, content] : c.files) {
        const QString path = root.filePath(QString::fromUtf8(name));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Only meminfo and the files can limit here. For /docker/c1 under version 1, 3221225472 -
    // 1073741824 leaves 2 GiB, below the 3 GiB of meminfo.
    const MemoryReadings readings{kMeminfo,
                                  CgroupLevelsOf(c.selfCgroup, QFile::encodeName(root.path())),
                                  std::nullopt,
                                  {},
                                  16 * kGiB};
    EXPECT_EQ(AvailableMemoryOf(readings), c.available) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Versions, CgroupFiles, testing::ValuesIn(kCgroupCases));

}  // namespace
