#pragma once

#include <array>
#include <cstdint>
#include <span>

// The C library's code page 932 (iconv's "CP932") as tables, so that the conversion needs no
// iconv: Cp932Table.cpp is written by tools/cp932-table/make-cp932-table and checked in. A code
// is a byte below 0x100, else lead << 8 | trail.
namespace cp932 {

constexpr bool IsLeadByte(unsigned byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}
constexpr bool IsTrailByte(unsigned byte) {
    return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}

// The character iconv does not give for any code.
constexpr char16_t kNoCharacter = 0xFFFF;

// Two-byte codes lie in rows of one lead byte each, 0x81 to 0x9F then 0xE0 to 0xFC, of the trail
// bytes 0x40 to 0xFC (0x7F, which is no trail byte, among them).
constexpr unsigned kLeadBytes = (0x9F - 0x81 + 1) + (0xFC - 0xE0 + 1);
constexpr unsigned kFirstTrail = 0x40;
constexpr unsigned kTrailsPerRow = 0xFC - kFirstTrail + 1;

constexpr unsigned PairIndex(unsigned lead, unsigned trail) {
    const unsigned row = lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + (0x9F - 0x81 + 1);
    return row * kTrailsPerRow + trail - kFirstTrail;
}

// The character of each byte that is no lead byte; kNoCharacter for a lead byte and where iconv
// refuses the byte.
extern const std::array<char16_t, 256> kSingles;
// The character of each two-byte code, at PairIndex(lead, trail); kNoCharacter where iconv
// refuses the code.
extern const std::array<char16_t, kLeadBytes * kTrailsPerRow> kPairs;

// The codes, ascending, whose character iconv writes as another code (0xED40 纊, written 0xFA5C)
// or cannot write.
extern const std::span<const std::uint16_t> kNotWrittenBack;

// The characters that iconv writes as a code that reads back as another character (U+301C 〜,
// written 0x8160, which reads as U+FF5E ～).
struct WrittenOnly {
    char16_t character;
    std::uint16_t code;
};
extern const std::span<const WrittenOnly> kWrittenOnly;

}  // namespace cp932
