/*
 * Lays out the container in one allocation and writes all of it except the packed data. The limit
 * checks come first, so nothing is allocated for sizes that fail them, and their order decides
 * which step is reported. The offsets built beside the table are what data() later cuts each
 * entry's share from.
 */
#include "codec/ContainerWriter.h"

#include <cstring>
#include <new>

#include "codec/Ls11Failure.h"
#include "codec/Ls11Layout.h"

namespace ls11 {
namespace {

void StoreBigEndian32(std::uint8_t* at, std::uint64_t value) {
    // Fills from the last byte back; bits above the low 32 would be dropped, and the constructor's
    // limit checks keep them zero.
    for (int i = 3; i >= 0; --i) {
        at[i] = static_cast<std::uint8_t>(value);
        value >>= 8;
    }
}

}  // namespace

ContainerWriter::ContainerWriter(const Dictionary& dictionary, const EntryList& entries,
                                 const std::vector<std::uint64_t>& packedSizes) {
    const std::size_t n = entries.size();
    for (const Bytes& entry : entries)
        if (entry.size() > static_cast<std::size_t>(kLongMax))
            Fail(Fault::Overflow, Step::InitHeaderPos);
    std::uint64_t dataSize = 0;
    for (const std::uint64_t size : packedSizes) dataSize += size;
    if (dataSize > static_cast<std::uint64_t>(kLongMax)) Fail(Fault::Overflow, Step::PutCode);
    const std::size_t dataStart = kFixedSize + kTableRowSize * n;
    if (dataStart + dataSize > static_cast<std::uint64_t>(kLongMax))
        Fail(Fault::Overflow, Step::CreateHeaderPos);

    try {
        offsets_.resize(n + 1);
        container_.resize(dataStart + static_cast<std::size_t>(dataSize));
    } catch (const std::bad_alloc&) {
        Fail(Fault::OutOfMemory, Step::CreateHeaderPos);
    }
    std::memcpy(container_.data(), kHeaderString, kHeaderSize);
    std::memcpy(container_.data() + kDictionaryOffset, dictionary.data(), kDictionarySize);
    std::uint8_t* row = container_.data() + kTableOffset;
    offsets_[0] = dataStart;
    for (std::size_t k = 0; k < n; ++k, row += kTableRowSize) {
        // Packed sizes 5 and 7 start the data at 276 + 24 = 300 and give offsets 300, 305 and 312.
        offsets_[k + 1] = offsets_[k] + static_cast<std::size_t>(packedSizes[k]);
        StoreBigEndian32(row, packedSizes[k]);
        StoreBigEndian32(row + 4, entries[k].size());
        StoreBigEndian32(row + 8, offsets_[k]);
    }
    // The four zero bytes that close the table are already in place.
}

}  // namespace ls11
