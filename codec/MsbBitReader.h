#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace ls11 {

// Reads a byte stream as bits, most significant bit of each byte first, and holds them
// inverted: a code's leading ones are the window's leading zeros, counted without inverting the
// window first.
//
// State: window_ holds the next stream bits inverted and left-aligned; its top count_ bits are
// the bits not yet consumed. The bits below them are either zero or the inverted bits that
// follow in the stream (a whole-word load brings in more than it counts), never anything else,
// so a later load may OR the same bits in again. next_ is the first byte whose bits are not yet
// counted.
class MsbBitReader {
public:
    // After refill() the window holds at least this many bits, unless the stream has fewer left.
    static constexpr unsigned kRefilledBits = 56;
    // The window never counts more bits than this, so a whole word fits in behind them.
    static constexpr unsigned kMaxBits = 63;
    // Whole bytes are counted: one more than kRefilledBits leaves would not fit.
    static_assert(kRefilledBits + 8 > kMaxBits && kRefilledBits % 8 == 0);

    MsbBitReader(const std::uint8_t* data, std::size_t size) : next_(data), end_(data + size) {}

    // True while `words` whole 8-byte words are left to load, so that refillWord() may be used
    // that many times in a row.
    bool hasWords(std::ptrdiff_t words) const { return end_ - next_ >= 8 * words; }
    void refillWord() {
        window_ |= ~LoadBigEndian64(next_) >> count_;
        next_ += (kMaxBits - count_) >> 3;
        count_ |= kRefilledBits;
    }
    void refill() {
        if (hasWords(1)) {
            refillWord();
            return;
        }
        while (count_ < kRefilledBits && next_ < end_) {
            window_ |= std::uint64_t{static_cast<std::uint8_t>(~*next_++)}
                       << (kRefilledBits - count_);
            count_ += 8;
        }
    }

    // The window's bits inverted; only the top count() of them are the stream's.
    std::uint64_t inverted() const { return window_; }
    unsigned count() const { return count_; }
    // n must not exceed count().
    void consume(unsigned n) {
        window_ <<= n;
        count_ -= n;
    }

private:
    static std::uint64_t LoadBigEndian64(const std::uint8_t* bytes) {
        std::uint64_t value;
        std::memcpy(&value, bytes, sizeof value);
        if constexpr (std::endian::native == std::endian::little) value = __builtin_bswap64(value);
        return value;
    }

    std::uint64_t window_ = 0;
    unsigned count_ = 0;
    const std::uint8_t* next_;
    const std::uint8_t* end_;
};

}  // namespace ls11
