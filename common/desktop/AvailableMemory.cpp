#include "common/desktop/AvailableMemory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <limits>

#include "common/desktop/AvailableMemoryTesting.h"

namespace {

constexpr std::uint64_t kUnlimited = std::numeric_limits<std::uint64_t>::max();
const QByteArray kCgroupRoot = "/sys/fs/cgroup";

std::optional<std::uint64_t>& FigureForTesting() {
    static std::optional<std::uint64_t> figure;
    return figure;
}

std::optional<std::uint64_t> Number(const QByteArray& text) {
    bool isNumber = false;
    const qulonglong value = text.trimmed().toULongLong(&isNumber);
    return isNumber ? std::optional<std::uint64_t>(value) : std::nullopt;
}

// The value in bytes of a "Key:   1234 kB" line of /proc/meminfo or /proc/self/status.
std::optional<std::uint64_t> KibibyteField(const QByteArray& text, const QByteArray& key) {
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith(key + ':')) continue;
        QByteArray value = line.mid(key.size() + 1).trimmed();
        if (!value.endsWith(" kB")) return std::nullopt;
        const std::optional<std::uint64_t> kibibytes = Number(value.chopped(3));
        if (!kibibytes || *kibibytes > kUnlimited / 1024) return std::nullopt;
        return *kibibytes * 1024;
    }
    return std::nullopt;
}

std::uint64_t Less(std::uint64_t limit, std::uint64_t used) {
    return limit > used ? limit - used : 0;
}

QByteArray ReadAll(const QByteArray& path) {
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The cgroup (version 2) folder of the process, from the "0::/path" line of /proc/self/cgroup.
std::optional<QByteArray> CgroupFolder() {
    for (const QByteArray& line : ReadAll("/proc/self/cgroup").split('\n')) {
        if (!line.startsWith("0::/")) continue;
        QByteArray path = line.mid(3);
        while (path.endsWith('/')) path.chop(1);
        return kCgroupRoot + path;
    }
    return std::nullopt;
}

std::vector<MemoryReadings::CgroupLevel> CgroupLevels() {
    std::vector<MemoryReadings::CgroupLevel> levels;
    std::optional<QByteArray> folder = CgroupFolder();
    if (!folder) return levels;
    while (folder->startsWith(kCgroupRoot)) {
        levels.push_back({ReadAll(*folder + "/memory.max"), ReadAll(*folder + "/memory.current")});
        if (*folder == kCgroupRoot) break;
        folder = folder->left(folder->lastIndexOf('/'));
    }
    return levels;
}

MemoryReadings ReadingsNow() {
    MemoryReadings readings{ReadAll("/proc/meminfo"), CgroupLevels(), std::nullopt,
                            ReadAll("/proc/self/status"), std::nullopt};
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        readings.addressSpaceLimit = limit.rlim_cur;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
        readings.physical =
            static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
    return readings;
}

}  // namespace

std::uint64_t AvailableMemoryOf(const MemoryReadings& readings) {
    std::uint64_t available = readings.physical.value_or(kUnlimited);
    if (const auto free = KibibyteField(readings.meminfo, "MemAvailable"))
        available = std::min(available, *free);
    for (const MemoryReadings::CgroupLevel& level : readings.cgroups) {
        // "max" where the level sets no limit.
        const std::optional<std::uint64_t> max = Number(level.max);
        if (!max) continue;
        available = std::min(available, Less(*max, Number(level.current).value_or(0)));
    }
    if (readings.addressSpaceLimit)
        available = std::min(available, Less(*readings.addressSpaceLimit,
                                             KibibyteField(readings.status, "VmSize").value_or(0)));
    return available;
}

std::uint64_t AvailableMemory() {
    if (FigureForTesting()) return *FigureForTesting();
    return AvailableMemoryOf(ReadingsNow());
}

void SetAvailableMemoryForTesting(std::optional<std::uint64_t> bytes) {
    FigureForTesting() = bytes;
}
