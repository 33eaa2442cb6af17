#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "codec/EntryList.h"
#include "codec/Ls11Dictionary.h"

namespace ls11 {

// Lays out a container for entries whose packed sizes are known: the header, the dictionary,
// the entry table (PackedSize, UnpackedSize, DataOffset per entry), four zero bytes, then room
// for each entry's packed data, back to back in entry order. The encoder fills the room.
class ContainerWriter {
public:
    // Fails with an overflow at Sub_InitHeaderPos for an entry longer than 2^31 - 1 bytes, at
    // Sub_PutCode for more packed bytes than that, at Sub_CreateHeaderPos for a longer
    // container; without room for the container, at Sub_CreateHeaderPos.
    ContainerWriter(const Dictionary& dictionary, const EntryList& entries,
                    const std::vector<std::uint64_t>& packedSizes);

    // Where entry k's packed bytes go: exactly its PackedSize bytes.
    std::span<std::uint8_t> data(std::size_t k) {
        return {container_.data() + offsets_[k], offsets_[k + 1] - offsets_[k]};
    }
    Bytes take() && { return std::move(container_); }

private:
    Bytes container_;
    std::vector<std::size_t> offsets_;  // each entry's DataOffset, then the container's length
};

}  // namespace ls11
