#include "codec/Ls11Decoder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

#include "codec/Ls11Layout.h"
#include "codec/MsbBitReader.h"
#include "common/DwordBytes.h"
#include "common/Failure.h"

namespace {

using ls11::kLongMax;

[[noreturn]] void FailOutOfRange(const char*& procName, const char* name) {
    procName = name;
    RaiseOutOfRange();
}

[[noreturn]] void FailOverflow(const char*& procName, const char* name) {
    procName = name;
    RaiseOverflow();
}

struct TableRow {
    std::int64_t packedSize;
    std::int64_t unpackedSize;
    std::int64_t dataOffset;
};

// The big-endian value at offset o of bytes, read through GFnc_GetDword (which names itself in
// gProcName) and stored as a signed 32-bit value.
std::int64_t BigEndianValue(const std::uint8_t* bytes, std::size_t o) {
    return ToLong(GFnc_GetDword(bytes[o + 3], bytes[o + 2], bytes[o + 1], bytes[o]));
}

// The entry table is the D - 276 bytes from offset 272, where D is entry 0's DataOffset; its
// rows are read field by field, so a partial last row fails on its first missing byte.
std::vector<TableRow> ReadEntryTable(const Bytes& container, const char*& procName) {
    procName = "Sub_SetHeaderPos";
    if (container.size() < ls11::kFirstDataOffsetField + 4) RaiseOutOfRange();
    const std::int64_t firstDataOffset =
        BigEndianValue(container.data(), ls11::kFirstDataOffsetField);
    const std::int64_t tableSize = firstDataOffset - static_cast<std::int64_t>(ls11::kFixedSize);
    if (tableSize <= 0) RaiseOutOfRange();
    if (static_cast<std::uint64_t>(firstDataOffset) - ls11::kTableEndSize > container.size())
        RaiseOutOfRange();

    const std::uint8_t* table = container.data() + ls11::kTableOffset;
    const auto tableBytes = static_cast<std::size_t>(tableSize);
    std::vector<TableRow> rows;
    rows.reserve(tableBytes / ls11::kTableRowSize + 1);
    for (std::size_t j = 0; j < tableBytes; j += ls11::kTableRowSize) {
        std::int64_t fields[3];
        for (std::size_t f = 0; f < 3; ++f) {
            if (j + 4 * f + 4 > tableBytes) RaiseOutOfRange();
            fields[f] = BigEndianValue(table, j + 4 * f);
        }
        rows.push_back({fields[0], fields[1], fields[2]});
    }
    return rows;
}

// Appends n indices copied from distance back; the copy repeats with the period of distance
// when it overlaps what it writes.
void CopyBack(std::uint8_t* out, std::size_t at, std::size_t distance, std::size_t n) {
    std::uint8_t* dst = out + at;
    const std::uint8_t* src = dst - distance;
    if (distance >= n) {
        std::memcpy(dst, src, n);
    } else if (distance == 1) {
        std::memset(dst, *src, n);
    } else {
        // The written part grows by whole periods, so each chunk copies from a region already
        // complete and never overlaps its destination.
        std::size_t done = 0;
        std::size_t chunk = distance;
        while (done < n) {
            const std::size_t c = std::min(chunk, n - done);
            std::memcpy(dst + done, src, c);
            done += c;
            chunk = done + distance;
        }
    }
}

// One entry's token stream. Output is counted in full (the logical length of the decoded
// entry) but only its first `capacity` bytes are stored, already mapped through the dictionary.
class EntryDecoder {
public:
    EntryDecoder(const std::uint8_t* dictionary, std::uint8_t* out, std::size_t capacity,
                 const char*& procName)
        : dictionary_(dictionary), out_(out), capacity_(capacity), procName_(procName) {}

    // Returns the logical number of indices the entry decodes to.
    std::int64_t run(const std::uint8_t* packed, std::size_t size) {
        MsbBitReader reader(packed, size);
        std::uint32_t value;
        while (nextValue(reader, value)) {
            if (pending_ != 0) {
                putDictVal(pending_, value);
                pending_ = 0;
            } else if (value < 256) {
                putNoDictVal(value);
            } else {
                pending_ = value - 256;  // 256 leaves none pending
            }
        }
        return outCount_;
    }

private:
    // Reads one Weyl-coded value; false when the stream ends inside it (the token is dropped).
    bool nextValue(MsbBitReader& reader, std::uint32_t& value) {
        if (reader.count() < 32) reader.refill();
        const std::uint64_t window = reader.window();
        const unsigned n = std::countl_one(window) + 1;
        if (n <= 15 && 2 * n <= reader.count()) {
            value = static_cast<std::uint32_t>(ls11::WeylVal(n) + ((window << n) >> (64 - n)));
            reader.consume(2 * n);
            return true;
        }
        return nextValueSlow(reader, value);
    }

    // Any prefix length, and the end of the stream.
    bool nextValueSlow(MsbBitReader& reader, std::uint32_t& value) {
        std::uint64_t ones = 0;
        for (;;) {
            reader.refill();
            const unsigned available = reader.count();
            const unsigned run = std::min<unsigned>(std::countl_one(reader.window()), available);
            if (run < available) {
                ones += run;
                reader.consume(run + 1);
                break;
            }
            ones += run;
            reader.consume(run);
            // The prefix's bit count is 8-bit: 256 bits overflow it, finished or not.
            if (ones >= 256) FailOverflow(procName_, "Fnc_GetWeylVal");
            if (available == 0) return false;
        }
        const std::uint64_t n = ones + 1;
        if (n >= 256) FailOverflow(procName_, "Fnc_GetWeylVal");
        if (n > ls11::kMaxPrefixBits) FailOutOfRange(procName_, "Fnc_GetWeylVal");
        reader.refill();
        const auto bits = static_cast<unsigned>(n);
        if (reader.count() < bits) return false;
        const std::int64_t full =
            ls11::WeylVal(bits) + static_cast<std::int64_t>(reader.window() >> (64 - bits));
        reader.consume(bits);
        if (full > kLongMax) FailOverflow(procName_, "Fnc_GetPosVal");
        value = static_cast<std::uint32_t>(full);
        return true;
    }

    void putNoDictVal(std::uint32_t index) {
        if (outCount_ == kLongMax) FailOverflow(procName_, "Sub_PutNoDictVal");
        if (static_cast<std::uint64_t>(outCount_) < capacity_) out_[outCount_] = dictionary_[index];
        ++outCount_;
    }

    void putDictVal(std::int64_t distance, std::int64_t lengthValue) {
        const std::int64_t length = lengthValue + 3;
        if (length > kLongMax) FailOverflow(procName_, "Sub_PutDictVal");
        if (distance > outCount_) FailOutOfRange(procName_, "Sub_PutDictVal");
        if (length > kLongMax - outCount_) FailOverflow(procName_, "Sub_PutDictVal");
        const auto at = static_cast<std::uint64_t>(outCount_);
        if (at < capacity_) {
            const std::uint64_t stored = std::min<std::uint64_t>(length, capacity_ - at);
            CopyBack(out_, at, static_cast<std::size_t>(distance), stored);
        }
        outCount_ += length;
    }

    const std::uint8_t* dictionary_;
    std::uint8_t* out_;
    std::size_t capacity_;
    const char*& procName_;
    std::int64_t outCount_ = 0;
    std::uint32_t pending_ = 0;
};

Bytes DecodeEntry(const Bytes& container, const TableRow& row, const std::uint8_t* dictionary,
                  const char*& procName) {
    // An entry's data must hold at least one byte and lie inside the container.
    if (row.packedSize == 0) RaiseOutOfRange();
    if (row.dataOffset + row.packedSize > static_cast<std::int64_t>(container.size()))
        RaiseOutOfRange();
    const std::uint8_t* packed = container.data() + row.dataOffset;
    const auto packedSize = static_cast<std::size_t>(row.packedSize);
    const auto unpackedSize = static_cast<std::size_t>(row.unpackedSize);

    Bytes entry;
    try {
        entry.resize(unpackedSize);
    } catch (const std::bad_alloc&) {
        // Without room for the result, the tokens still decide which failure comes first.
        EntryDecoder(dictionary, nullptr, 0, procName).run(packed, packedSize);
        procName = "Fnc_DecodeDictVal";
        throw;
    }
    procName = "Fnc_DecodeLS11";
    const std::int64_t decoded =
        EntryDecoder(dictionary, entry.data(), unpackedSize, procName).run(packed, packedSize);
    procName = "Fnc_DecodeDictVal";
    if (decoded == 0 || unpackedSize == 0) RaiseOutOfRange();
    return entry;
}

}  // namespace

EntryList DecodeContainer(const Bytes& container, const char*& procName) {
    procName = "DecodeLS11";
    procName = "Sub_SetHeaderDict";
    if (container.size() < ls11::kTableOffset) RaiseOutOfRange();
    std::uint8_t dictionary[ls11::kDictionarySize];
    std::memcpy(dictionary, container.data() + ls11::kDictionaryOffset, sizeof dictionary);

    const std::vector<TableRow> rows = ReadEntryTable(container, procName);
    EntryList entries;
    entries.reserve(rows.size());
    for (const TableRow& row : rows)
        entries.push_back(DecodeEntry(container, row, dictionary, procName));
    return entries;
}
