#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <vector>

#include "biography/RetBlock.h"
#include "codec/EntryList.h"
#include "common/Bytes.h"

// An archive in memory: entry 0 as it was read, and block k of the archive (entry k of the
// container, k from 1) as blocks[k - 1].
struct LoadedArchive {
    Bytes headEntry;
    std::vector<RetBlock> blocks;
};

// Parses a block entry as loading does: the 50 offset pairs of its index, then each slot's record
// from where its pair points; the records keep their bytes in the entry, which they share.
// InputRefused, naming the block (its entry number, from 1) and the record, when it does not parse.
RetBlock ReadBlockEntry(const std::shared_ptr<const Bytes>& entry, std::size_t number);

// The archive of a container's entries: entry 0 as the head, every further entry a block
// (ReadBlockEntry), whose records keep their bytes in the entries handed over. No entry at all is
// an index failure; a block that does not parse raises its InputRefused.
LoadedArchive ReadArchiveEntries(EntryList entries);

// The entries of an archive as a save writes them (BuildEntries); every block's offset pairs
// become the ones written. A block too long raises BlockTooLong before anything changes.
EntryList PutArchiveEntries(const Bytes& headEntry, std::vector<RetBlock>& blocks);

// A container without a block besides entry 0, given as an archive.
class NoBlockInArchive : public std::exception {
public:
    const char* what() const noexcept override { return "no block besides entry 0"; }
};

// An archive file's bytes as an archive: decoded (raising the codec's ls11::Failure), then read
// (ReadArchiveEntries). A container without a block besides entry 0 raises NoBlockInArchive.
LoadedArchive DecodeArchive(const Bytes& file);
// The bytes of the archive as a save writes them (PutArchiveEntries, then the codec).
Bytes EncodeArchive(LoadedArchive& archive);
