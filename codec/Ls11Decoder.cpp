#include "codec/Ls11Decoder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

#include "codec/LiteralLookup.h"
#include "codec/Ls11Layout.h"
#include "codec/MsbBitReader.h"
#include "common/DwordBytes.h"
#include "common/Failure.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <cpuid.h>
#endif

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

// Reads a value whose prefix is too long for the fast path, or any value near the end of the
// stream. The reader goes in and comes back by value, so that the caller's stays in registers.
struct LongValue {
    MsbBitReader reader;
    bool complete;  // false: the stream ended inside the token, which is dropped
    std::uint32_t value;
};

[[gnu::noinline]] LongValue ReadLongValue(MsbBitReader reader, const char*& procName) {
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
        if (ones >= 256) FailOverflow(procName, "Fnc_GetWeylVal");
        if (available == 0) return {reader, false, 0};
    }
    const std::uint64_t n = ones + 1;
    if (n >= 256) FailOverflow(procName, "Fnc_GetWeylVal");
    if (n > ls11::kMaxPrefixBits) FailOutOfRange(procName, "Fnc_GetWeylVal");
    reader.refill();
    const auto bits = static_cast<unsigned>(n);
    if (reader.count() < bits) return {reader, false, 0};
    const std::int64_t value =
        ls11::WeylVal(bits) + static_cast<std::int64_t>(reader.window() >> (64 - bits));
    reader.consume(bits);
    if (value > kLongMax) FailOverflow(procName, "Fnc_GetPosVal");
    return {reader, true, static_cast<std::uint32_t>(value)};
}

// Where the entry's output goes: every index is counted (the logical length of the decoded
// entry), but only the first `capacity` are stored, already mapped through the dictionary.
struct Output {
    const std::uint8_t* dictionary;
    const std::uint8_t* literalByLeadingBits;
    std::uint8_t* bytes;
    std::uint64_t capacity;
};

constexpr std::int64_t kChunk = 16;

// A back-reference of distance over lengthValue + 3 indices; returns the new output count.
[[gnu::noinline]] std::int64_t PutDictVal(const Output& output, std::int64_t count,
                                          std::int64_t distance, std::int64_t lengthValue,
                                          const char*& procName) {
    const std::int64_t length = lengthValue + 3;
    if (length > kLongMax) FailOverflow(procName, "Sub_PutDictVal");
    if (distance > count) FailOutOfRange(procName, "Sub_PutDictVal");
    if (length > kLongMax - count) FailOverflow(procName, "Sub_PutDictVal");
    const auto at = static_cast<std::uint64_t>(count);
    if (distance >= kChunk && at + length + kChunk <= output.capacity) {
        // Whole chunks, each read from output that is already complete; the last one may
        // write past the copy, where later output or the final zero fill replaces it.
        std::uint8_t* dst = output.bytes + at;
        for (std::int64_t done = 0; done < length; done += kChunk)
            std::memcpy(dst + done, dst + done - distance, kChunk);
    } else if (at < output.capacity) {
        const std::uint64_t stored = std::min<std::uint64_t>(length, output.capacity - at);
        CopyBack(output.bytes, at, static_cast<std::size_t>(distance), stored);
    }
    return count + length;
}

struct Value {
    bool complete;  // false: the stream ended inside the token, which is dropped
    std::uint32_t value;
};

inline Value ReadValue(MsbBitReader& reader, const char*& procName) {
    if (reader.count() < 32) reader.refill();
    const std::uint64_t window = reader.window();
    const unsigned n = static_cast<unsigned>(std::countl_one(window)) + 1;
    if (n <= 15 && 2 * n <= reader.count()) [[likely]] {
        reader.consume(2 * n);
        return {true, static_cast<std::uint32_t>(ls11::WeylVal(n) + ((window << n) >> (64 - n)))};
    }
    const LongValue read = ReadLongValue(reader, procName);
    reader = read.reader;
    return {read.complete, read.value};
}

// The reader's window inverted, its bits past the count zero: its leading zeros are the
// window's leading ones, counted without first inverting the window on the critical path.
class InvertedWindow {
public:
    explicit InvertedWindow(const MsbBitReader& reader)
        : bits_(~reader.window() & ~(~std::uint64_t{0} >> reader.count())) {}

    unsigned leadingZeros() const { return static_cast<unsigned>(__builtin_clzll(bits_)); }
    void consume(unsigned n) { bits_ <<= n; }
    void add(std::uint64_t word, unsigned countBefore) { bits_ |= ~word >> countBefore; }

private:
    std::uint64_t bits_;
};

// Takes the next token if it is a literal; the window must hold at least 16 bits.
inline bool TakeLiteral(MsbBitReader& reader, InvertedWindow& inverted,
                        const std::uint8_t* literalByLeadingBits, std::uint8_t* out) {
    const std::uint64_t window = reader.window();
    if (window >= kFirstNonLiteralCode) return false;
    const unsigned ones = inverted.leadingZeros();  // the window holds a zero-bit
    *out = literalByLeadingBits[window >> 48];
    // Two shifts, so that only the second waits for the count of ones.
    reader.consume(2);
    reader.consume(2 * ones);
    inverted.consume(2);
    inverted.consume(2 * ones);
    return true;
}

// Decodes one entry's token stream; returns the logical number of indices.
[[gnu::always_inline]] inline std::int64_t DecodeTokensWith(const Output& output,
                                                            const std::uint8_t* packed,
                                                            std::size_t size,
                                                            const char*& procName) {
    MsbBitReader reader(packed, size);
    const std::uint8_t* const dictionary = output.dictionary;
    const std::uint8_t* const literalByLeadingBits = output.literalByLeadingBits;
    std::uint8_t* const bytes = output.bytes;
    const std::uint64_t capacity = output.capacity;
    std::int64_t count = 0;
    for (;;) {
        // A refill from a whole word leaves at least 56 bits, enough for three literal codes of
        // at most 16 bits each. While they fit the output, count stays below capacity, which
        // is at most 2^31 - 1, so it cannot overflow here.
        InvertedWindow inverted(reader);
        while (reader.hasWord() && static_cast<std::uint64_t>(count) + 3 <= capacity) {
            const unsigned countBefore = reader.count();
            inverted.add(reader.refillWord(), countBefore);
            std::uint8_t* out = bytes + count;
            if (!TakeLiteral(reader, inverted, literalByLeadingBits, out)) break;
            if (!TakeLiteral(reader, inverted, literalByLeadingBits, out + 1)) {
                count += 1;
                break;
            }
            if (!TakeLiteral(reader, inverted, literalByLeadingBits, out + 2)) {
                count += 2;
                break;
            }
            count += 3;
        }

        const Value token = ReadValue(reader, procName);
        if (!token.complete) return count;
        if (token.value < 256) {
            if (count == kLongMax) FailOverflow(procName, "Sub_PutNoDictVal");
            if (static_cast<std::uint64_t>(count) < capacity)
                bytes[count] = dictionary[token.value];
            ++count;
        } else if (token.value > 256) {
            const Value length = ReadValue(reader, procName);
            if (!length.complete) return count;  // a distance without its length is dropped
            count = PutDictVal(output, count, token.value - 256, length.value, procName);
        }
        // 256 makes a distance of 0 pending, which counts as none.
    }
}

// Counting leading ones is on the loop's critical path; where the processor has lzcnt and
// the BMI2 shifts, a copy of the loop built for them runs instead.
#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::target("lzcnt,bmi2")]] std::int64_t DecodeTokensBitCounting(const Output& output,
                                                                   const std::uint8_t* packed,
                                                                   std::size_t size,
                                                                   const char*& procName) {
    return DecodeTokensWith(output, packed, size, procName);
}

std::int64_t DecodeTokens(const Output& output, const std::uint8_t* packed, std::size_t size,
                          const char*& procName) {
    static const bool hasBitCounting = [] {
        unsigned a, b, c, d;
        if (!__get_cpuid(0x80000001, &a, &b, &c, &d) || !(c & bit_LZCNT)) return false;
        return __get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & bit_BMI2) != 0;
    }();
    if (hasBitCounting) return DecodeTokensBitCounting(output, packed, size, procName);
    return DecodeTokensWith(output, packed, size, procName);
}
#else
std::int64_t DecodeTokens(const Output& output, const std::uint8_t* packed, std::size_t size,
                          const char*& procName) {
    return DecodeTokensWith(output, packed, size, procName);
}
#endif

// What a decode does with an entry's indices.
enum class Keeping {
    All,     // stores them: the entry's bytes are the result
    None,    // only checks the tokens and the count, for a decode that fails later anyway
    NoRoom,  // there is no room for the result: checks the tokens, then fails for memory
};

Bytes DecodeEntry(const Bytes& container, const TableRow& row, const std::uint8_t* dictionary,
                  const std::uint8_t* literalByLeadingBits, Keeping keeping,
                  const char*& procName) {
    // An entry's data must hold at least one byte and lie inside the container.
    if (row.packedSize == 0) RaiseOutOfRange();
    if (row.dataOffset + row.packedSize > static_cast<std::int64_t>(container.size()))
        RaiseOutOfRange();
    const std::uint8_t* packed = container.data() + row.dataOffset;
    const auto packedSize = static_cast<std::size_t>(row.packedSize);
    const auto unpackedSize = static_cast<std::size_t>(row.unpackedSize);

    Bytes entry;
    if (keeping == Keeping::All) {
        try {
            entry.resize(unpackedSize);
        } catch (const std::bad_alloc&) {
            keeping = Keeping::NoRoom;
        }
    }
    if (keeping != Keeping::All) {
        // Without room for the result, the tokens still decide which failure comes first.
        const std::int64_t decoded = DecodeTokens({dictionary, literalByLeadingBits, nullptr, 0},
                                                  packed, packedSize, procName);
        procName = "Fnc_DecodeDictVal";
        if (keeping == Keeping::NoRoom) throw std::bad_alloc();
        if (decoded == 0 || unpackedSize == 0) RaiseOutOfRange();
        return entry;
    }
    procName = "Fnc_DecodeLS11";
    const std::int64_t decoded =
        DecodeTokens({dictionary, literalByLeadingBits, entry.data(), unpackedSize}, packed,
                     packedSize, procName);
    procName = "Fnc_DecodeDictVal";
    if (decoded == 0 || unpackedSize == 0) RaiseOutOfRange();
    // A short entry ends in 0x00 bytes, also where a chunked copy wrote beyond its output.
    if (static_cast<std::uint64_t>(decoded) < unpackedSize)
        std::memset(entry.data() + decoded, 0, unpackedSize - static_cast<std::size_t>(decoded));
    return entry;
}

// The first entry whose UnpackedSize, added to those before it, exceeds what the machine can
// give; the number of entries when all fit.
std::size_t FirstEntryWithoutRoom(const std::vector<TableRow>& rows, std::uint64_t available) {
    std::uint64_t claimed = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        claimed += static_cast<std::uint64_t>(rows[k].unpackedSize);
        if (claimed > available) return k;
    }
    return rows.size();
}

}  // namespace

EntryList DecodeContainer(const Bytes& container, const char*& procName,
                          std::uint64_t memoryLimit) {
    procName = "DecodeLS11";
    procName = "Sub_SetHeaderDict";
    if (container.size() < ls11::kTableOffset) RaiseOutOfRange();
    std::uint8_t dictionary[ls11::kDictionarySize];
    std::memcpy(dictionary, container.data() + ls11::kDictionaryOffset, sizeof dictionary);

    const std::vector<TableRow> rows = ReadEntryTable(container, procName);
    const std::vector<std::uint8_t> literalByLeadingBits = LiteralBytesByLeadingBits(dictionary);
    // A claim beyond the machine's memory is refused before anything is allocated for it; the
    // entries before the first one without room are only checked, so that the failure is the
    // one an allocation that fails there would give.
    const std::size_t withoutRoom = FirstEntryWithoutRoom(rows, memoryLimit);
    const Keeping keeping = withoutRoom < rows.size() ? Keeping::None : Keeping::All;
    EntryList entries;
    entries.reserve(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k)
        entries.push_back(DecodeEntry(container, rows[k], dictionary, literalByLeadingBits.data(),
                                      k == withoutRoom ? Keeping::NoRoom : keeping, procName));
    return entries;
}
