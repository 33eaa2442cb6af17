// The conversion against the C library's iconv, which it was read out of, on every code and
// every UTF-16 unit.
#include <gtest/gtest.h>

#include <optional>

#include "biography/Cp932.h"
#include "biography/Cp932Table.h"
#include "common/Utf16.h"
#include "tools/cp932-table/IconvCp932.h"

namespace {

std::u16string Escape(unsigned code) {
    const char32_t escape = 0xF0000 + code;
    return {HighSurrogateOf(escape), LowSurrogateOf(escape)};
}

// A code iconv reads as a character reads as that character; any other, and a lead byte without
// its trail, as its escape.
std::u16string Expected(IconvCp932& iconv, unsigned code) {
    const bool alone = code < 0x100 && cp932::IsLeadByte(code);
    const std::optional<char16_t> character =
        alone ? std::nullopt : iconv.decode(static_cast<std::uint16_t>(code));
    return character ? std::u16string(1, *character) : Escape(code);
}

TEST(Cp932AgainstIconvTest, ReadsEveryOneAndTwoByteCodeAsIconvDoes) {
    IconvCp932 iconv;
    for (unsigned byte = 0; byte < 0x100; ++byte) {
        const std::uint8_t single = static_cast<std::uint8_t>(byte);
        ASSERT_EQ(Cp932ToUnicode(&single, 1), Expected(iconv, byte)) << std::hex << byte;
    }
    for (unsigned code = 0x100; code < 0x10000; ++code) {
        if (!cp932::IsLeadByte(code >> 8) || !cp932::IsTrailByte(code & 0xFF)) continue;
        const std::uint8_t pair[2] = {static_cast<std::uint8_t>(code >> 8),
                                      static_cast<std::uint8_t>(code)};
        ASSERT_EQ(Cp932ToUnicode(pair, 2), Expected(iconv, code)) << std::hex << code;
    }
}

// Where a character has two codes, iconv writes Windows' one (纊 as 0xFA5C, never 0xED40).
TEST(Cp932AgainstIconvTest, WritesEveryUnitAsIconvDoesOrAsAQuestionMark) {
    IconvCp932 iconv;
    for (unsigned unit = 0; unit < 0x10000; ++unit) {
        if (unit >= 0xD800 && unit <= 0xDFFF) continue;
        const std::optional<std::uint16_t> code = iconv.encode(static_cast<char16_t>(unit));
        const Bytes expected = !code           ? Bytes{'?'}
                               : *code < 0x100 ? Bytes{static_cast<std::uint8_t>(*code)}
                                               : Bytes{static_cast<std::uint8_t>(*code >> 8),
                                                       static_cast<std::uint8_t>(*code)};
        ASSERT_EQ(UnicodeToCp932(std::u16string(1, static_cast<char16_t>(unit))), expected)
            << std::hex << unit;
    }
}

}  // namespace
