// The conversion against Windows' own code page 932 (MultiByteToWideChar, WideCharToMultiByte),
// on every one- and two-byte code and every UTF-16 unit. The two agree but for the few codes and
// characters listed here, each with what the editor does with it.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "biography/Cp932.h"
#include "biography/Cp932Table.h"
#include "common/Utf16.h"

namespace {

constexpr UINT kCodePage = 932;

std::u16string Escape(unsigned code) {
    const char32_t escape = 0xF0000 + code;
    return {HighSurrogateOf(escape), LowSurrogateOf(escape)};
}

std::string CodeBytes(unsigned code) {
    return code < 0x100 ? std::string(1, static_cast<char>(code))
                        : std::string{static_cast<char>(code >> 8), static_cast<char>(code)};
}

std::string CoreWrites(char16_t unit) {
    const Bytes bytes = UnicodeToCp932(std::u16string(1, unit));
    return std::string(bytes.begin(), bytes.end());
}

// What Windows reads the bytes as; empty where it refuses them.
std::u16string WindowsReads(const std::string& bytes) {
    wchar_t wide[4];
    const int length = MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes.data(),
                                           static_cast<int>(bytes.size()), wide, 4);
    return std::u16string(wide, wide + std::max(length, 0));
}

// What Windows writes the unit as, "?" where it has no code for it; bestFit lets it write a
// look-alike's code as well.
std::string WindowsWrites(char16_t unit, bool bestFit) {
    const wchar_t wide = static_cast<wchar_t>(unit);
    char bytes[4];
    BOOL defaulted = FALSE;
    const int length = WideCharToMultiByte(kCodePage, bestFit ? 0 : WC_NO_BEST_FIT_CHARS, &wide, 1,
                                           bytes, 4, "?", &defaulted);
    return defaulted || length <= 0 ? "?" : std::string(bytes, bytes + length);
}

// The byte 0x80: Windows reads it as U+0080, a control character; the editor keeps it as its
// escape, which shows the byte and writes it back unchanged.
const std::vector<unsigned> kReadOtherwise = {0x80};

// Characters that the editor writes as the code of a look-alike (¢ as 0x8191 ￠, 〜 as 0x8160,
// which reads as ～), and that Windows writes, if at all, only by its best fit: then as the same
// code, else as "?". Wine's best fit writes the first four and none of the rest.
struct LookAlike {
    char16_t character;
    const char* bestFit;
};
// clang-format off
constexpr std::array<LookAlike, 9> kWrittenAsLookAlike = {{
    {u'\u00A2', "\x81\x91"}, {u'\u00A3', "\x81\x92"}, {u'\u00A5', "\\"}, {u'\u00AC', "\x81\xCA"},
    {u'\u2014', "?"}, {u'\u2016', "?"}, {u'\u203E', "?"}, {u'\u2212', "?"}, {u'\u301C', "?"},
}};
// Characters that Windows writes as the single bytes 0x80, 0xA0 and 0xFD to 0xFF, of which
// Windows reads back only 0x80 (as U+0080). The editor refuses them as unstorable, and keeps those
// bytes, when it reads them, as escapes that write them back unchanged.
constexpr std::array<char16_t, 5> kNotWrittenByTheEditor = {
    u'\u0080', u'\uF8F0', u'\uF8F1', u'\uF8F2', u'\uF8F3',
};
// clang-format on

TEST(Cp932AgainstWindowsTest, ReadsEveryOneAndTwoByteCodeAsWindowsDoes) {
    std::vector<unsigned> differing;
    for (unsigned code = 0; code < 0x10000; ++code) {
        const bool single = code < 0x100 && !cp932::IsLeadByte(code);
        const bool pair = cp932::IsLeadByte(code >> 8) && cp932::IsTrailByte(code & 0xFF);
        if (!single && !pair) continue;
        const std::string bytes = CodeBytes(code);
        const std::u16string windows = WindowsReads(bytes);
        const std::u16string core =
            Cp932ToUnicode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        if (core != (windows.empty() ? Escape(code) : windows)) differing.push_back(code);
    }
    EXPECT_EQ(differing, kReadOtherwise);
}

TEST(Cp932AgainstWindowsTest, WritesEveryUnitAsWindowsDoesWithoutLookAlikes) {
    std::vector<char16_t> differing;
    for (unsigned unit = 0; unit < 0x10000; ++unit) {
        if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) continue;
        const char16_t character = static_cast<char16_t>(unit);
        if (CoreWrites(character) != WindowsWrites(character, false))
            differing.push_back(character);
    }
    std::vector<char16_t> expected;
    for (const LookAlike& lookAlike : kWrittenAsLookAlike) expected.push_back(lookAlike.character);
    expected.insert(expected.end(), kNotWrittenByTheEditor.begin(), kNotWrittenByTheEditor.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(differing, expected);
}

TEST(Cp932AgainstWindowsTest, WritesTheLookAlikesAsWindowsBestFitDoesWhereItHasOne) {
    for (const LookAlike& lookAlike : kWrittenAsLookAlike) {
        const std::string windows = WindowsWrites(lookAlike.character, true);
        EXPECT_EQ(windows, lookAlike.bestFit) << std::hex << unsigned(lookAlike.character);
        if (windows != "?") {
            EXPECT_EQ(CoreWrites(lookAlike.character), windows);
        }
    }
}

TEST(Cp932AgainstWindowsTest, RefusesWhatItWouldNotWriteAsWindowsDoes) {
    for (const char16_t character : kNotWrittenByTheEditor) {
        EXPECT_EQ(FirstUnstorableCharacter(std::u16string(1, character)),
                  std::u16string(1, character))
            << std::hex << unsigned(character);
    }
}

}  // namespace
