/*
 * Converts between UTF-8 bytes and UTF-16 text. DecodeUtf8Prefix holds the strict decoding and
 * stops in front of the first sequence it cannot accept; DecodeUtf8 turns such a stop into
 * nullopt, while DecodeUtf8Replacing writes U+FFFD, skips the sequence and goes on. AppendUtf8
 * does the reverse. Both directions first grow the output to its worst case, write through a raw
 * pointer and cut the rest off at the end.
 */
#include "common/Utf8.h"

#include <cstdint>
#include <cstring>

#include "common/Utf16.h"

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The least and greatest second byte after a lead of three or four bytes: anything else makes an
// overlong form, a surrogate or a code above U+10FFFF.
struct SecondByte {
    unsigned char least = 0x80;
    unsigned char greatest = 0xBF;
};

// The limits sit at the edges of the valid ranges: E0 A0 80 is U+0800, the first character that
// needs three bytes, ED 9F BF is U+D7FF, just below the surrogates, F0 90 80 80 is U+10000 and F4
// 8F BF BF is U+10FFFF.
SecondByte SecondByteAfter(unsigned char lead) {
    switch (lead) {
        case 0xE0:
            return {0xA0, 0xBF};
        case 0xED:
            return {0x80, 0x9F};
        case 0xF0:
            return {0x90, 0xBF};
        case 0xF4:
            return {0x80, 0x8F};
        default:
            return {};
    }
}

// How many bytes a sequence that is not UTF-8 takes at the start of bytes: its lead and the
// continuation bytes that the lead asks for, as far as they are there; a byte that cannot lead
// is one on its own.
std::size_t BrokenSequenceLength(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    // C0 and C1 count as unable to lead, since they could only spell characters below 0x80, which
    // take one byte.
    const std::size_t more = lead >= 0xC2 && lead <= 0xDF   ? 1
                             : lead >= 0xE0 && lead <= 0xEF ? 2
                             : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                            : 0;
    std::size_t length = 1;
    // Stops at the first byte that is no continuation, so E3 81 41 gives 2 and the 41 is still
    // decoded as "A". SecondByteAfter is not asked here: ED A0 80 counts as one sequence of three
    // bytes and becomes a single U+FFFD.
    while (length <= more && length < bytes.size() &&
           IsContinuation(static_cast<unsigned char>(bytes[length])))
        ++length;
    return length;
}

// Appends the UTF-8 bytes of one character, at most four, at out; gives the end.
char* PutCharacter(char32_t character, char* out) {
    const auto put = [&out](char32_t byte) { *out++ = static_cast<char>(byte); };
    if (character < 0x80) {
        put(character);
    } else if (character < 0x800) {
        put(0xC0 | character >> 6);
        put(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        // U+3042 gives E3 81 82: the top four bits, then twice six bits.
        put(0xE0 | character >> 12);
        put(0x80 | (character >> 6 & 0x3F));
        put(0x80 | (character & 0x3F));
    } else {
        put(0xF0 | character >> 18);
        put(0x80 | (character >> 12 & 0x3F));
        put(0x80 | (character >> 6 & 0x3F));
        put(0x80 | (character & 0x3F));
    }
    return out;
}

}  // namespace

std::size_t DecodeUtf8Prefix(std::string_view bytes, std::u16string& text) {
    const auto* const begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = begin + bytes.size();
    const std::size_t start = text.size();
    text.resize(start + bytes.size());  // never fewer bytes than UTF-16 units
    // Taken only after the resize, which may move the buffer.
    char16_t* const first = text.data() + start;
    char16_t* out = first;
    const unsigned char* at = begin;
    while (at != end) {
        if (end - at >= 8) {
            std::uint64_t word;
            std::memcpy(&word, at, sizeof word);
            // A byte is ASCII when its top bit is clear, so one mask tests all eight in either
            // byte order. A word with another byte in it falls through to the single-character
            // path, and the test is tried again after that character.
            if ((word & 0x8080'8080'8080'8080) == 0) {
                for (int k = 0; k < 8; ++k) out[k] = at[k];
                out += 8;
                at += 8;
                continue;
            }
        }
        const unsigned char lead = *at;
        const auto left = end - at;
        if (lead < 0x80) {
            *out++ = lead;
            at += 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            // The length is tested before at[1] is read. Breaking out leaves at on the lead, so
            // the count returned leaves out the whole unfinished or invalid sequence.
            if (left < 2 || !IsContinuation(at[1])) break;
            *out++ = static_cast<char16_t>((lead & 0x1F) << 6 | (at[1] & 0x3F));
            at += 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            const SecondByte second = SecondByteAfter(lead);
            if (left < 3 || at[1] < second.least || at[1] > second.greatest ||
                !IsContinuation(at[2]))
                break;
            *out++ =
                static_cast<char16_t>((lead & 0x0F) << 12 | (at[1] & 0x3F) << 6 | (at[2] & 0x3F));
            at += 3;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            const SecondByte second = SecondByteAfter(lead);
            if (left < 4 || at[1] < second.least || at[1] > second.greatest ||
                !IsContinuation(at[2]) || !IsContinuation(at[3]))
                break;
            // F0 9F 98 80 gives U+1F600, stored as D83D DE00.
            const auto character = static_cast<char32_t>(
                (lead & 0x07) << 18 | (at[1] & 0x3F) << 12 | (at[2] & 0x3F) << 6 | (at[3] & 0x3F));
            *out++ = HighSurrogateOf(character);
            *out++ = LowSurrogateOf(character);
            at += 4;
        } else {
            break;
        }
    }
    text.resize(start + static_cast<std::size_t>(out - first));
    return static_cast<std::size_t>(at - begin);
}

std::optional<std::u16string> DecodeUtf8(std::string_view bytes) {
    std::u16string text;
    if (DecodeUtf8Prefix(bytes, text) != bytes.size()) return std::nullopt;
    return text;
}

std::u16string DecodeUtf8Replacing(std::string_view bytes) {
    std::u16string text;
    while (!bytes.empty()) {
        // What remains starts with the sequence that stopped the decoder. BrokenSequenceLength is
        // at least 1, so each round shortens bytes and the loop ends.
        bytes.remove_prefix(DecodeUtf8Prefix(bytes, text));
        if (bytes.empty()) break;
        text.push_back(0xFFFD);
        bytes.remove_prefix(BrokenSequenceLength(bytes));
    }
    return text;
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    AppendUtf8(text, out);
    return out;
}

void AppendUtf8(std::u16string_view text, std::string& out) {
    const std::size_t start = out.size();
    out.resize(start + 3 * text.size());  // a unit takes at most three bytes, a pair four
    char* const first = out.data() + start;
    char* end = first;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char32_t unit = text[k];
        if (unit < 0x80) {
            *end++ = static_cast<char>(unit);
        } else if (IsHighSurrogate(unit) && k + 1 < text.size() && IsLowSurrogate(text[k + 1])) {
            // The increment steps over the low surrogate, which the loop would otherwise meet
            // again as one without a partner.
            end = PutCharacter(CharacterOfSurrogates(unit, text[++k]), end);
        } else {
            end = PutCharacter(IsHighSurrogate(unit) || IsLowSurrogate(unit) ? 0xFFFD : unit, end);
        }
    }
    out.resize(start + static_cast<std::size_t>(end - first));
}
