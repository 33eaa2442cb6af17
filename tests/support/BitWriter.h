#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "codec/Bytes.h"

// Builds a bit stream field by field, most significant bit of each byte first, for tests that
// need streams no encoder of ours would write. The last byte is filled with zero bits.
class BitWriter {
public:
    // A pattern of '0' and '1'; any other character (a space) only separates fields.
    BitWriter& bits(std::string_view pattern) {
        for (char c : pattern)
            if (c == '0' || c == '1') bits_.push_back(c == '1');
        return *this;
    }
    BitWriter& ones(std::size_t count) {
        bits_.insert(bits_.end(), count, true);
        return *this;
    }
    // value in n bits, most significant first.
    BitWriter& field(std::uint64_t value, unsigned n) {
        for (unsigned i = n; i-- > 0;) bits_.push_back((value >> i) & 1);
        return *this;
    }
    // The Weyl code of value: n - 1 one-bits, a zero-bit, then value - (2^n - 2) in n bits.
    BitWriter& weyl(std::uint64_t value) {
        unsigned n = 1;
        while (value > (std::uint64_t{1} << (n + 1)) - 3) ++n;
        ones(n - 1).bits("0");
        return field(value - ((std::uint64_t{1} << n) - 2), n);
    }
    BitWriter& weyls(std::initializer_list<std::uint64_t> values) {
        for (auto v : values) weyl(v);
        return *this;
    }
    std::size_t size() const { return bits_.size(); }

    Bytes bytes() const {
        Bytes out((bits_.size() + 7) / 8, 0);
        for (std::size_t i = 0; i < bits_.size(); ++i)
            if (bits_[i]) out[i / 8] |= static_cast<std::uint8_t>(0x80 >> (i % 8));
        return out;
    }

private:
    std::vector<bool> bits_;
};
