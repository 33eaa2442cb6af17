#include "codec/Ls11Decoder.h"

#include <cstring>
#include <new>
#include <span>
#include <vector>

#include "codec/LiteralLookup.h"
#include "codec/Ls11Failure.h"
#include "codec/Ls11Layout.h"
#include "codec/TokenDecoder.h"

namespace ls11 {
namespace {

struct TableRow {
    std::int64_t packedSize;
    std::int64_t unpackedSize;
    std::int64_t dataOffset;
};

// The big-endian value at offset o, which must fit a signed 32-bit integer.
std::int64_t TableValue(const std::uint8_t* bytes, std::size_t o) {
    const std::uint32_t value = std::uint32_t{bytes[o]} << 24 | std::uint32_t{bytes[o + 1]} << 16 |
                                std::uint32_t{bytes[o + 2]} << 8 | bytes[o + 3];
    if (value > kLongMax) Fail(Fault::Overflow, Step::SetHeaderPos);
    return value;
}

// The entry table is the D - 276 bytes from offset 272, where D is entry 0's DataOffset; its
// rows are read field by field, so a partial last row fails on its first missing byte.
std::vector<TableRow> ReadEntryTable(const Bytes& container) {
    const auto fail = [] { Fail(Fault::OutOfRange, Step::SetHeaderPos); };
    if (container.size() < kFirstDataOffsetField + 4) fail();
    const std::int64_t firstDataOffset = TableValue(container.data(), kFirstDataOffsetField);
    const std::int64_t tableSize = firstDataOffset - static_cast<std::int64_t>(kFixedSize);
    if (tableSize <= 0) fail();
    if (static_cast<std::uint64_t>(firstDataOffset) - kTableEndSize > container.size()) fail();

    const std::uint8_t* table = container.data() + kTableOffset;
    const auto tableBytes = static_cast<std::size_t>(tableSize);
    std::vector<TableRow> rows;
    rows.reserve(tableBytes / kTableRowSize + 1);
    for (std::size_t j = 0; j < tableBytes; j += kTableRowSize) {
        std::int64_t fields[3];
        for (std::size_t f = 0; f < 3; ++f) {
            if (j + 4 * f + 4 > tableBytes) fail();
            fields[f] = TableValue(table, j + 4 * f);
        }
        rows.push_back({fields[0], fields[1], fields[2]});
    }
    return rows;
}

// What every entry is decoded with.
struct Tables {
    const Bytes& container;
    const std::vector<TableRow>& rows;
    const std::uint8_t* dictionary;
    const std::uint8_t* literalByInvertedLeadingBits;
};

// An entry's data must hold at least one byte and lie inside the container. Entry 0's is
// checked while the table is still being read, every later one's after the entry before it.
std::span<const std::uint8_t> PackedData(const Tables& tables, std::size_t k) {
    const TableRow& row = tables.rows[k];
    const Step step = k == 0 ? Step::SetHeaderPos : Step::DecodeDictVal;
    if (row.packedSize == 0) Fail(Fault::OutOfRange, step);
    if (row.dataOffset + row.packedSize > static_cast<std::int64_t>(tables.container.size()))
        Fail(Fault::OutOfRange, step);
    return {tables.container.data() + row.dataOffset, static_cast<std::size_t>(row.packedSize)};
}

std::int64_t CountIndices(const Tables& tables, std::span<const std::uint8_t> packed) {
    return DecodeTokens({tables.dictionary, tables.literalByInvertedLeadingBits, nullptr, 0},
                        packed.data(), packed.size());
}

void CheckCount(std::int64_t decoded, std::int64_t unpackedSize) {
    if (decoded == 0 || unpackedSize == 0) Fail(Fault::OutOfRange, Step::DecodeDictVal);
}

// Without room for the result, the tokens still decide which failure comes first.
[[noreturn]] void FailForRoom(const Tables& tables, std::span<const std::uint8_t> packed) {
    CountIndices(tables, packed);
    Fail(Fault::OutOfMemory, Step::DecodeDictVal);
}

Bytes DecodeEntry(const Tables& tables, std::size_t k) {
    const std::span<const std::uint8_t> packed = PackedData(tables, k);
    const auto unpackedSize = static_cast<std::size_t>(tables.rows[k].unpackedSize);
    Bytes entry;
    try {
        entry.resize(unpackedSize);
    } catch (const std::bad_alloc&) {
        FailForRoom(tables, packed);
    }
    const std::int64_t decoded = DecodeTokens(
        {tables.dictionary, tables.literalByInvertedLeadingBits, entry.data(), unpackedSize},
        packed.data(), packed.size());
    CheckCount(decoded, tables.rows[k].unpackedSize);
    // A short entry ends in 0x00 bytes, also where a chunked copy wrote beyond its output.
    if (static_cast<std::uint64_t>(decoded) < unpackedSize)
        std::memset(entry.data() + decoded, 0, unpackedSize - static_cast<std::size_t>(decoded));
    return entry;
}

// DecodeEntry, with the entry's number in its failure.
Bytes DecodeEntryNamed(const Tables& tables, std::size_t k) {
    try {
        return DecodeEntry(tables, k);
    } catch (const Failure& failure) {
        throw Failure(failure.fault(), failure.step(), k);
    }
}

// The first entry whose UnpackedSize, added to those before it, exceeds the limit; the number
// of entries when all fit.
std::size_t FirstEntryWithoutRoom(const std::vector<TableRow>& rows, std::uint64_t limit) {
    std::uint64_t claimed = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        claimed += static_cast<std::uint64_t>(rows[k].unpackedSize);
        if (claimed > limit) return k;
    }
    return rows.size();
}

// The entries before the one without room are only checked, so that the failure is the one
// an allocation that fails there would give.
[[noreturn]] void FailWithoutRoom(const Tables& tables, std::size_t withoutRoom) {
    std::size_t k = 0;
    try {
        for (; k < withoutRoom; ++k)
            CheckCount(CountIndices(tables, PackedData(tables, k)), tables.rows[k].unpackedSize);
        FailForRoom(tables, PackedData(tables, withoutRoom));
    } catch (const Failure& failure) {
        throw Failure(failure.fault(), failure.step(), k);
    }
}

}  // namespace

EntryList Decode(const Bytes& container, const DecodeOptions& options) {
    if (container.size() < kTableOffset) Fail(Fault::OutOfRange, Step::SetHeaderDict);
    std::vector<TableRow> rows;
    std::vector<std::uint8_t> literalByInvertedLeadingBits;
    try {
        rows = ReadEntryTable(container);
        literalByInvertedLeadingBits =
            LiteralBytesByInvertedLeadingBits(container.data() + kDictionaryOffset);
    } catch (const std::bad_alloc&) {
        Fail(Fault::OutOfMemory, Step::SetHeaderPos);
    }
    const Tables tables{container, rows, container.data() + kDictionaryOffset,
                        literalByInvertedLeadingBits.data()};

    // A claim beyond the memory there is, is refused before anything is allocated for it.
    if (options.memoryLimit) {
        const std::size_t withoutRoom = FirstEntryWithoutRoom(rows, *options.memoryLimit);
        if (withoutRoom < rows.size()) FailWithoutRoom(tables, withoutRoom);
    }

    EntryList entries;
    try {
        entries.resize(rows.size());
    } catch (const std::bad_alloc&) {
        Fail(Fault::OutOfMemory, Step::SetHeaderPos);
    }
    for (std::size_t k = 0; k < rows.size(); ++k) entries[k] = DecodeEntryNamed(tables, k);
    return entries;
}

}  // namespace ls11
