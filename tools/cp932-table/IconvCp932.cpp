/*
 * Keeps one iconv descriptor for each direction and sends each question through Convert, which
 * either consumes the whole input or answers -1. decode and encode then look at the length of the
 * output to accept only a single unit or a single code.
 */
#include "tools/cp932-table/IconvCp932.h"

#include <stdexcept>

#include "biography/Cp932Table.h"

namespace {

const iconv_t kNoDescriptor = reinterpret_cast<iconv_t>(-1);

iconv_t Open(const char* to, const char* from) {
    const iconv_t descriptor = iconv_open(to, from);
    if (descriptor == kNoDescriptor)
        throw std::runtime_error("the C library's iconv knows no CP932");
    return descriptor;
}

// Converts all of the size bytes at input; the number of output bytes, or -1 when iconv refuses
// any of them. Both sides are stateless, so a conversion needs no flush, and a refusal only a
// reset.
int Convert(iconv_t descriptor, const std::uint8_t* input, std::size_t size, std::uint8_t* output,
            std::size_t capacity) {
    char* in = reinterpret_cast<char*>(const_cast<std::uint8_t*>(input));
    char* out = reinterpret_cast<char*>(output);
    std::size_t inLeft = size;
    std::size_t outLeft = capacity;
    // A result above zero counts irreversible conversions and is accepted; only the error value or
    // leftover input is a refusal.
    if (iconv(descriptor, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) ||
        inLeft != 0) {
        iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
        return -1;
    }
    return static_cast<int>(capacity - outLeft);
}

}  // namespace

IconvCp932::IconvCp932() : toUnicode_(Open("UTF-16LE", "CP932")) {
    // The destructor does not run for an object whose constructor throws, so the first descriptor
    // must be closed here.
    try {
        toCp932_ = Open("CP932", "UTF-16LE");
    } catch (...) {
        iconv_close(toUnicode_);
        throw;
    }
}

IconvCp932::~IconvCp932() {
    iconv_close(toUnicode_);
    iconv_close(toCp932_);
}

std::optional<char16_t> IconvCp932::decode(std::uint16_t code) {
    // 0x82A0 becomes the bytes 82 A0 and both are passed; 0x41 becomes 00 41 and only the second
    // is.
    const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(code >> 8),
                                   static_cast<std::uint8_t>(code)};
    const bool single = code < 0x100;
    std::uint8_t out[8];
    if (Convert(toUnicode_, single ? bytes + 1 : bytes, single ? 1 : 2, out, sizeof out) != 2)
        return std::nullopt;
    // The low byte comes first in UTF-16LE: 42 30 gives 0x3042.
    const char16_t unit = static_cast<char16_t>(out[0] | out[1] << 8);
    if (unit >= 0xD800 && unit <= 0xDFFF) return std::nullopt;
    return unit;
}

std::optional<std::uint16_t> IconvCp932::encode(char16_t unit) {
    const std::uint8_t in[2] = {static_cast<std::uint8_t>(unit),
                                static_cast<std::uint8_t>(unit >> 8)};
    std::uint8_t out[8];
    const int length = Convert(toCp932_, in, 2, out, sizeof out);
    if (length == 1) return out[0];
    // Two bytes that do not start with a lead byte would be two single-byte characters, not one
    // code.
    if (length == 2 && cp932::IsLeadByte(out[0]))
        return static_cast<std::uint16_t>(out[0] << 8 | out[1]);
    return std::nullopt;
}
