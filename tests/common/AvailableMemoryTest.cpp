#include "common/desktop/AvailableMemory.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace {

constexpr std::uint64_t kMiB = 1u << 20;
constexpr std::uint64_t kGiB = 1u << 30;

const QByteArray kMeminfo =
    "MemTotal:       16384000 kB\n"
    "MemFree:          524288 kB\n"
    "MemAvailable:    3145728 kB\n"
    "Buffers:          102400 kB\n";

struct ReadingsCase {
    const char* what;
    MemoryReadings readings;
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

}  // namespace
