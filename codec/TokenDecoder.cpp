#include "codec/TokenDecoder.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>

#include "codec/LiteralLookup.h"
#include "codec/Ls11Failure.h"
#include "codec/Ls11Layout.h"
#include "codec/MsbBitReader.h"
#include "codec/WeylCode.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <cpuid.h>
#endif

namespace ls11 {
namespace {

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

[[gnu::noinline]] LongValue ReadLongValue(MsbBitReader reader) {
    std::uint64_t ones = 0;
    for (;;) {
        reader.refill();
        const unsigned available = reader.count();
        const unsigned run =
            std::min(static_cast<unsigned>(std::countl_zero(reader.inverted())), available);
        if (run < available) {
            ones += run;
            reader.consume(run + 1);
            break;
        }
        ones += run;
        reader.consume(run);
        // The prefix's bit count is 8-bit: 256 bits overflow it, finished or not.
        if (ones >= 256) Fail(Fault::Overflow, Step::GetWeylVal);
        if (available == 0) return {reader, false, 0};
    }
    const std::uint64_t n = ones + 1;
    if (n >= 256) Fail(Fault::Overflow, Step::GetWeylVal);
    if (n > kMaxPrefixBits) Fail(Fault::OutOfRange, Step::GetWeylVal);
    reader.refill();
    const auto bits = static_cast<unsigned>(n);
    if (reader.count() < bits) return {reader, false, 0};
    const std::int64_t value =
        WeylVal(bits) + static_cast<std::int64_t>(~reader.inverted() >> (64 - bits));
    reader.consume(bits);
    if (value > kLongMax) Fail(Fault::Overflow, Step::GetPosVal);
    return {reader, true, static_cast<std::uint32_t>(value)};
}

constexpr std::int64_t kChunk = 16;

// A back-reference of distance over lengthValue + 3 indices; returns the new output count.
[[gnu::noinline]] std::int64_t PutDictVal(const Output& output, std::int64_t count,
                                          std::int64_t distance, std::int64_t lengthValue) {
    const std::int64_t length = lengthValue + 3;
    if (length > kLongMax) Fail(Fault::Overflow, Step::PutDictVal);
    if (distance > count) Fail(Fault::OutOfRange, Step::PutDictVal);
    if (length > kLongMax - count) Fail(Fault::Overflow, Step::PutDictVal);
    const auto at = static_cast<std::uint64_t>(count);
    const auto size = static_cast<std::uint64_t>(length);
    if (distance >= kChunk && at + size + kChunk <= output.capacity) {
        // Whole chunks, each read from output that is already complete; the last one may
        // write past the copy, where later output or the final zero fill replaces it.
        std::uint8_t* dst = output.bytes + at;
        for (std::int64_t done = 0; done < length; done += kChunk)
            std::memcpy(dst + done, dst + done - distance, kChunk);
    } else if (at < output.capacity) {
        const std::uint64_t stored = std::min(size, output.capacity - at);
        CopyBack(output.bytes, static_cast<std::size_t>(at), static_cast<std::size_t>(distance),
                 static_cast<std::size_t>(stored));
    }
    return count + length;
}

// Output the loop may write beyond the logical end of a token: a copy moves three whole chunks.
constexpr std::uint64_t kSlack = 3 * kChunk;

struct Value {
    bool complete;  // false: the stream ended inside the token, which is dropped
    std::uint32_t value;
};

// A value of any length, with every check.
inline Value ReadAnyValue(MsbBitReader& reader) {
    const LongValue read = ReadLongValue(reader);
    reader = read.reader;
    return {read.complete, read.value};
}

// One token read and applied with every check; false when the stream ended inside it.
inline bool TakeAnyToken(const Output& output, MsbBitReader& reader, std::int64_t& count) {
    const Value token = ReadAnyValue(reader);
    if (!token.complete) return false;
    if (token.value < 256) {
        if (count == kLongMax) Fail(Fault::Overflow, Step::PutNoDictVal);
        if (static_cast<std::uint64_t>(count) < output.capacity)
            output.bytes[count] = output.dictionary[token.value];
        ++count;
    } else if (token.value > 256) {
        const Value length = ReadAnyValue(reader);
        if (!length.complete) return false;  // a distance without its length is dropped
        count = PutDictVal(output, count, token.value - 256, length.value);
    }
    // 256 makes a distance of 0 pending, which counts as none.
    return true;
}

// Whether an inverted window begins with at most maxOnes of the stream's one-bits and a
// zero-bit; tested apart from the count, so that the count does not wait for the test.
constexpr bool HasShortPrefix(std::uint64_t inverted, unsigned maxOnes) {
    return inverted >= std::uint64_t{1} << (63 - maxOnes);
}
// The stream's leading ones, for a window that HasShortPrefix.
inline unsigned LeadingZerosOfShort(std::uint64_t inverted) {
    return static_cast<unsigned>(__builtin_clzll(inverted));
}

// A literal's code has at most 16 bits; three of them fit the window after one refill.
constexpr unsigned kMaxLiteralBits = WeylCodeOf(255).length;
static_assert(3 * kMaxLiteralBits <= MsbBitReader::kRefilledBits);

// Takes the next token if it is a literal; the window must hold at least kMaxLiteralBits.
inline bool TakeLiteral(MsbBitReader& reader, const std::uint8_t* literalByInvertedLeadingBits,
                        std::uint8_t* out) {
    assert(reader.count() >= kMaxLiteralBits);
    const std::uint64_t inverted = reader.inverted();
    if (inverted <= kLastInvertedNonLiteral) return false;
    *out = literalByInvertedLeadingBits[inverted >> 48];
    // Two shifts, so that only the second waits for the count of ones.
    reader.consume(2);
    reader.consume(2 * LeadingZerosOfShort(inverted));
    return true;
}

// A distance read in the loop has a prefix of at most 13 bits (a code of up to 26 bits), so
// that the window still holds any length of up to 30 bits behind it without a further refill.
constexpr unsigned kFastDistanceOnes = 12;
constexpr unsigned kFastLengthOnes = 14;
static_assert(2 * (kFastDistanceOnes + 1) + 2 * (kFastLengthOnes + 1) <=
              MsbBitReader::kRefilledBits);

// The value at the start of an inverted window that holds its ones + 1 + (ones + 1) bits.
inline std::uint32_t ShortValue(std::uint64_t inverted, unsigned ones) {
    const unsigned n = ones + 1;
    return static_cast<std::uint32_t>((~(inverted << n) >> (64 - n)) +
                                      static_cast<std::uint64_t>(WeylVal(n)));
}

// Decodes one entry's token stream; returns the logical number of indices.
//
// While two whole words of input are left and the output has room for the token and kSlack
// bytes more, tokens are read from the window without further checks. A round refills it once
// and takes up to three literals, and a fourth when the window still holds 16 bits; a token that
// is not one is read, after a second refill when literals came first, as a distance with its
// length. A copy from a distance of a chunk or more moves three whole chunks, one after the
// other, and a longer one more chunks. A longer prefix, a shorter distance, a copy without room,
// and every token near the end of the stream or of the output go to TakeAnyToken and
// PutDictVal, which check everything.
[[gnu::always_inline]] inline std::int64_t DecodeTokensWith(const Output& output,
                                                            const std::uint8_t* packed,
                                                            std::size_t size) {
    MsbBitReader reader(packed, size);
    const std::uint8_t* const literals = output.literalByInvertedLeadingBits;
    std::uint8_t* const bytes = output.bytes;
    // Below capacity, which is at most 2^31 - 1, so count cannot overflow in the loop.
    const std::uint64_t fastEnd = output.capacity > kSlack ? output.capacity - kSlack : 0;
    std::int64_t count = 0;
    for (;;) {
        while (reader.hasWords(2) && static_cast<std::uint64_t>(count) < fastEnd) {
            reader.refillWord();
            std::uint8_t* const out = bytes + count;
            if (TakeLiteral(reader, literals, out)) {
                if (!TakeLiteral(reader, literals, out + 1)) {
                    count += 1;
                } else if (!TakeLiteral(reader, literals, out + 2)) {
                    count += 2;
                } else {
                    // Short literals leave room for a fourth.
                    const bool fourth =
                        reader.count() >= kMaxLiteralBits && TakeLiteral(reader, literals, out + 3);
                    count += fourth ? 4 : 3;
                    continue;
                }
                // The literals may have left fewer bits than a copy needs.
                reader.refillWord();
            }
            // No literal: a distance, 256, or a prefix too long for the loop.
            if (!HasShortPrefix(reader.inverted(), kFastDistanceOnes)) break;
            const unsigned ones = LeadingZerosOfShort(reader.inverted());
            const std::uint32_t value = ShortValue(reader.inverted(), ones);
            reader.consume(2 * ones + 2);
            if (value == 256) continue;
            const std::int64_t distance = value - 256;
            std::uint32_t lengthValue;
            if (HasShortPrefix(reader.inverted(), kFastLengthOnes)) [[likely]] {
                const unsigned lengthOnes = LeadingZerosOfShort(reader.inverted());
                lengthValue = ShortValue(reader.inverted(), lengthOnes);
                reader.consume(2 * lengthOnes + 2);
            } else {
                const Value length = ReadAnyValue(reader);
                if (!length.complete) return count;
                lengthValue = length.value;
            }
            const std::int64_t length = std::int64_t{lengthValue} + 3;
            if (distance >= kChunk && distance <= count &&
                static_cast<std::uint64_t>(count + length) <= fastEnd) [[likely]] {
                std::uint8_t* dst = bytes + count;
                std::memcpy(dst, dst - distance, kChunk);
                std::memcpy(dst + kChunk, dst + kChunk - distance, kChunk);
                std::memcpy(dst + 2 * kChunk, dst + 2 * kChunk - distance, kChunk);
                for (std::int64_t done = kSlack; done < length; done += kChunk)
                    [[unlikely]] std::memcpy(dst + done, dst + done - distance, kChunk);
                count += length;
            } else {
                count = PutDictVal(output, count, distance, lengthValue);
            }
        }
        if (!TakeAnyToken(output, reader, count)) return count;
    }
}

}  // namespace

// Counting leading ones is on the loop's critical path; where the processor has lzcnt and
// the BMI2 shifts, a copy of the loop built for them runs instead.
#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::target("lzcnt,bmi2")]] std::int64_t DecodeTokensBitCounting(const Output& output,
                                                                   const std::uint8_t* packed,
                                                                   std::size_t size) {
    return DecodeTokensWith(output, packed, size);
}

std::int64_t DecodeTokens(const Output& output, const std::uint8_t* packed, std::size_t size) {
    static const bool hasBitCounting = [] {
        unsigned a, b, c, d;
        if (!__get_cpuid(0x80000001, &a, &b, &c, &d) || !(c & bit_LZCNT)) return false;
        return __get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & bit_BMI2) != 0;
    }();
    if (hasBitCounting) return DecodeTokensBitCounting(output, packed, size);
    return DecodeTokensWith(output, packed, size);
}
#else
std::int64_t DecodeTokens(const Output& output, const std::uint8_t* packed, std::size_t size) {
    return DecodeTokensWith(output, packed, size);
}
#endif

}  // namespace ls11
