#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/desktop/AvailableMemory.h"

// Makes AvailableMemory give bytes instead of the system's figure; nullopt restores it.
void SetAvailableMemoryForTesting(std::optional<std::uint64_t> bytes);

// The cgroup readings of a process whose /proc/self/cgroup says selfCgroup, with the cgroup file
// systems mounted under root (/sys/fs/cgroup): for the version 2 line ("0::PATH") memory.max and
// memory.current, for a version 1 line whose controllers include memory ("N:memory:PATH", under
// root/memory) memory.limit_in_bytes and memory.usage_in_bytes, each of the process's folder and
// of every folder above it.
std::vector<MemoryReadings::CgroupLevel> CgroupLevelsOf(const QByteArray& selfCgroup,
                                                        const QByteArray& root);
