#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <vector>

// What the system says about the memory that this process can still be given.
struct MemoryReadings {
    QByteArray meminfo;  // /proc/meminfo
    // The limit and the usage of the process's cgroup, then of each folder above it: memory.max
    // and memory.current (version 2), memory.limit_in_bytes and memory.usage_in_bytes of the
    // memory controller (version 1).
    struct CgroupLevel {
        QByteArray max;
        QByteArray current;
    };
    std::vector<CgroupLevel> cgroups;
    std::optional<std::uint64_t> addressSpaceLimit;  // RLIMIT_AS; none when unlimited
    QByteArray status;                               // /proc/self/status, for VmSize
    std::optional<std::uint64_t> physical;           // the machine's physical memory
};

// The least of what the readings allow: MemAvailable; for each cgroup level with a limit, its
// memory.max less its memory.current; RLIMIT_AS less the address space in use (VmSize); and the
// physical memory. A reading that is missing or cannot be read limits nothing.
std::uint64_t AvailableMemoryOf(const MemoryReadings& readings);

// The memory that this process can be given now, from the system's readings of this moment.
std::uint64_t AvailableMemory();
