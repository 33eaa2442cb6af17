/*
 * Works out how many bytes the process can still obtain, as the smallest of several limits.
 * AvailableMemory gives the testing figure if one is set; otherwise ReadingsNow gathers raw file
 * texts and system values, and AvailableMemoryOf parses and compares them. The comparison uses
 * nothing but its argument, so made-up readings can be passed to it. A limit that does not parse
 * drops out, and with no usable limit the result is the largest 64-bit value.
 */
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

// The one slot that the setter writes and AvailableMemory reads. It is the presence of a value
// that counts, so a figure of 0 is used as well.
std::optional<std::uint64_t>& FigureForTesting() {
    static std::optional<std::uint64_t> figure;
    return figure;
}

// Gives nullopt for empty text, which is what ReadAll returns for a file it cannot open, and for a
// word such as "max".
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
        // "MemAvailable:   2048 kB" has become "2048 kB" and leaves "2048" here, which gives
        // 2097152 bytes. A count that would overflow when multiplied by 1024 is dropped.
        const std::optional<std::uint64_t> kibibytes = Number(value.chopped(3));
        if (!kibibytes || *kibibytes > kUnlimited / 1024) return std::nullopt;
        return *kibibytes * 1024;
    }
    return std::nullopt;
}

// Stops at 0, since usage can stand above its limit and the unsigned difference would then wrap to
// a huge amount.
std::uint64_t Less(std::uint64_t limit, std::uint64_t used) {
    return limit > used ? limit - used : 0;
}

QByteArray ReadAll(const QByteArray& path) {
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Adds the readings of the process's folder path in the hierarchy at root, and of each folder
// above it up to root: limit and usage are the names of the two files read in each.
void AddLevels(std::vector<MemoryReadings::CgroupLevel>& levels, const QByteArray& root,
               QByteArray path, const QByteArray& limit, const QByteArray& usage) {
    while (path.endsWith('/')) path.chop(1);
    // With root /sys/fs/cgroup and path /a/b, the loop reads /sys/fs/cgroup/a/b, then
    // /sys/fs/cgroup/a, then /sys/fs/cgroup. The path "/" is empty by now and gives the root
    // alone.
    QByteArray folder = root + path;
    while (folder.startsWith(root)) {
        levels.push_back({ReadAll(folder + '/' + limit), ReadAll(folder + '/' + usage)});
        if (folder == root) break;
        folder = folder.left(folder.lastIndexOf('/'));
    }
}

}  // namespace

std::vector<MemoryReadings::CgroupLevel> CgroupLevelsOf(const QByteArray& selfCgroup,
                                                        const QByteArray& root) {
    std::vector<MemoryReadings::CgroupLevel> levels;
    for (const QByteArray& line : selfCgroup.split('\n')) {
        // "ID:CONTROLLERS:PATH"; the path may hold colons of its own.
        const qsizetype first = line.indexOf(':');
        const qsizetype second = first < 0 ? -1 : line.indexOf(':', first + 1);
        if (second < 0) continue;
        const QByteArray id = line.left(first);
        const QByteArray controllers = line.mid(first + 1, second - first - 1);
        const QByteArray path = line.mid(second + 1);
        if (!path.startsWith('/')) continue;
        // "0::/app" takes the first branch. "4:cpu,memory:/app" takes the second, where the split
        // at commas makes the whole controller name count.
        if (id == "0" && controllers.isEmpty())
            AddLevels(levels, root, path, "memory.max", "memory.current");
        else if (controllers.split(',').contains("memory"))
            AddLevels(levels, root + "/memory", path, "memory.limit_in_bytes",
                      "memory.usage_in_bytes");
    }
    return levels;
}

namespace {

MemoryReadings ReadingsNow() {
    MemoryReadings readings{ReadAll("/proc/meminfo"),
                            CgroupLevelsOf(ReadAll("/proc/self/cgroup"), kCgroupRoot), std::nullopt,
                            ReadAll("/proc/self/status"), std::nullopt};
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        readings.addressSpaceLimit = limit.rlim_cur;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf gives -1 for a value it cannot tell, which the casts would turn into a huge number.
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
        // A limit of 4 GiB with 1 GiB in use leaves 3 GiB. Where the usage cannot be read it
        // counts as 0, so the limit itself still applies.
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
