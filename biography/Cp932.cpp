#include "biography/Cp932.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "biography/Cp932Table.h"
#include "common/Utf16.h"

namespace {

// Characters of the supplementary private-use plane 15 stand for bytes that have no character of
// their own: U+F0000 + byte for one byte, U+F0000 + (lead << 8 | trail) for a two-byte code.
constexpr char32_t kEscapeBase = 0xF0000;
constexpr std::uint16_t kUnrepresentable = 0xFFFF;  // no code page 932 code has the lead 0xFF
constexpr char32_t kLead = 0xFFFFFFFF;              // in the singles table: see the pairs

// The mapping of code page 932 to Unicode, built from the checked-in table at the first
// conversion. Every code the table defines shows as its character, also a code whose character
// encodes back to another code (0xED40 纊, written back as 0xFA5C).
struct DecodeTables {
    // Per byte: the character of a single byte, or kLead.
    std::array<char32_t, 256> singles{};
    // Per lead byte (as its row) and trail byte: the character, or 0 when the trail is not one
    // (then the lead byte stands alone).
    std::vector<char32_t> pairs = std::vector<char32_t>(256 * 256, 0);

    DecodeTables() {
        for (unsigned byte = 0; byte < 256; ++byte) {
            if (!cp932::IsLeadByte(byte)) {
                singles[byte] = characterOrEscape(cp932::kSingles[byte], byte);
                continue;
            }
            singles[byte] = kLead;
            for (unsigned trail = 0; trail < 256; ++trail) {
                if (!cp932::IsTrailByte(trail)) continue;
                pairs[byte << 8 | trail] = characterOrEscape(
                    cp932::kPairs[cp932::PairIndex(byte, trail)], byte << 8 | trail);
            }
        }
    }

    static char32_t characterOrEscape(char16_t character, unsigned code) {
        return character == cp932::kNoCharacter ? kEscapeBase + code : character;
    }

    // The character that starts at data, and how many bytes it takes. An undefined lead byte
    // (0x85, 0x86, 0xEB …) is escaped with its trail, and one without a trail stands alone, so
    // that nothing is lost.
    struct Character {
        char32_t value;
        int bytes;
    };
    Character next(const std::uint8_t* data, const std::uint8_t* end) const {
        const std::uint8_t byte = *data;
        if (const char32_t single = singles[byte]; single != kLead) return {single, 1};
        const char32_t pair =
            data + 1 != end ? pairs[static_cast<std::size_t>(byte << 8 | data[1])] : 0;
        if (pair) return {pair, 2};
        return {kEscapeBase + byte, 1};
    }
};

// The mapping back, per UTF-16 unit, built from the checked-in table at the first save: every
// code that is written back as itself, then the characters that are only written.
struct EncodeTables {
    std::vector<std::uint16_t> codes = std::vector<std::uint16_t>(0x10000, kUnrepresentable);

    EncodeTables() {
        for (unsigned byte = 0; byte < 256; ++byte) {
            if (!cp932::IsLeadByte(byte)) add(cp932::kSingles[byte], byte);
        }
        for (unsigned lead = 0; lead < 256; ++lead) {
            if (!cp932::IsLeadByte(lead)) continue;
            for (unsigned trail = 0; trail < 256; ++trail) {
                if (cp932::IsTrailByte(trail))
                    add(cp932::kPairs[cp932::PairIndex(lead, trail)], lead << 8 | trail);
            }
        }
        for (const cp932::WrittenOnly& written : cp932::kWrittenOnly)
            codes[written.character] = written.code;
    }

    void add(char16_t character, unsigned code) {
        if (character != cp932::kNoCharacter &&
            !std::binary_search(cp932::kNotWrittenBack.begin(), cp932::kNotWrittenBack.end(), code))
            codes[character] = static_cast<std::uint16_t>(code);
    }
};

template <class Tables>
const Tables& BuiltOnce() {
    static const std::unique_ptr<const Tables> tables = std::make_unique<const Tables>();
    return *tables;
}

char16_t* Put(char16_t* out, char32_t character) {
    if (character < 0x10000) {
        *out++ = static_cast<char16_t>(character);
        return out;
    }
    *out++ = HighSurrogateOf(character);
    *out++ = LowSurrogateOf(character);
    return out;
}

}  // namespace

std::u16string Cp932ToUnicode(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return {};
    const DecodeTables& tables = BuiltOnce<DecodeTables>();
    // Converted into a buffer first, so that the text is allocated once at its exact size; each
    // byte gives at most two UTF-16 units (a one-byte escape).
    const std::unique_ptr<char16_t[]> buffer(new char16_t[size * 2]);
    char16_t* out = buffer.get();
    const std::uint8_t* const end = data + size;
    while (data != end) {
        const DecodeTables::Character character = tables.next(data, end);
        out = Put(out, character.value);
        data += character.bytes;
    }
    return std::u16string(buffer.get(), out);
}

namespace {

// The code of the character that starts at unit (a byte below 0x100, else lead << 8 | trail), or
// kUnrepresentable; unit is moved past the character, a surrogate pair as one.
std::uint32_t NextCode(const std::vector<std::uint16_t>& codes, const char16_t*& unit,
                       const char16_t* end) {
    const char32_t character = *unit++;
    if (IsHighSurrogate(character)) {
        if (unit == end || !IsLowSurrogate(*unit)) return kUnrepresentable;
        const char32_t full = CharacterOfSurrogates(character, *unit++);
        const char32_t escaped = full - kEscapeBase;
        if (full >= kEscapeBase &&
            (escaped < 0x100 || (escaped < 0x10000 && cp932::IsLeadByte(escaped >> 8))))
            return escaped;
        return kUnrepresentable;
    }
    if (IsLowSurrogate(character)) return kUnrepresentable;
    return codes[character];
}

}  // namespace

void AppendCp932(std::u16string_view text, Bytes& out) {
    const std::vector<std::uint16_t>& codes = BuiltOnce<EncodeTables>().codes;
    const char16_t* unit = text.data();
    const char16_t* const end = unit + text.size();
    // Written through a pointer into room for two bytes per unit, then cut to what was written.
    const std::size_t start = out.size();
    const std::size_t needed = start + static_cast<std::size_t>(text.size()) * 2;
    if (needed > out.capacity()) out.reserve(std::max(needed, out.capacity() * 2));
    out.resize(needed);
    std::uint8_t* to = out.data() + start;
    while (unit != end) {
        const std::uint32_t code = NextCode(codes, unit, end);
        if (code == kUnrepresentable) {
            *to++ = '?';
        } else if (code < 0x100) {
            *to++ = static_cast<std::uint8_t>(code);
        } else {
            *to++ = static_cast<std::uint8_t>(code >> 8);
            *to++ = static_cast<std::uint8_t>(code);
        }
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
}

void AppendCp932Edit(const std::uint8_t* stored, std::size_t size, std::u16string_view text,
                     Bytes& out) {
    const std::u16string storedText = Cp932ToUnicode(stored, size);
    const std::size_t oldSize = storedText.size();
    const std::size_t newSize = text.size();
    const std::size_t shorter = std::min(oldSize, newSize);
    std::size_t prefix = 0;
    while (prefix < shorter && storedText[prefix] == text[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < shorter - prefix &&
           storedText[oldSize - 1 - suffix] == text[newSize - 1 - suffix])
        ++suffix;
    // The stored characters that lie wholly in the common start (head) and wholly in the common
    // end (tail), found by walking the stored bytes as the decoder does.
    const DecodeTables& tables = BuiltOnce<DecodeTables>();
    const std::uint8_t* data = stored;
    const std::uint8_t* const end = stored + size;
    const std::size_t tailStart = oldSize - suffix;
    std::size_t headBytes = 0;
    std::size_t headUnits = 0;
    std::size_t units = 0;
    while (data != end && units < tailStart) {
        const DecodeTables::Character character = tables.next(data, end);
        data += character.bytes;
        units += character.value < 0x10000 ? 1 : 2;
        if (units <= prefix) {
            headBytes = static_cast<std::size_t>(data - stored);
            headUnits = units;
        }
    }
    const std::size_t tailUnits = oldSize - units;
    out.insert(out.end(), stored, stored + headBytes);
    AppendCp932(text.substr(headUnits, newSize - tailUnits - headUnits), out);
    out.insert(out.end(), data, end);
}

std::optional<std::u16string> FirstUnstorableCharacter(std::u16string_view text) {
    const std::vector<std::uint16_t>& codes = BuiltOnce<EncodeTables>().codes;
    const char16_t* const begin = text.data();
    const char16_t* const end = begin + text.size();
    for (const char16_t* unit = begin; unit != end;) {
        const char16_t* const character = unit;
        if (NextCode(codes, unit, end) == kUnrepresentable) return std::u16string(character, unit);
    }
    return std::nullopt;
}

Bytes UnicodeToCp932(std::u16string_view text) {
    Bytes out;
    AppendCp932(text, out);
    return out;
}
