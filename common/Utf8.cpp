#include "common/Utf8.h"

#include "common/Utf16.h"

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

void AppendUtf16(std::u16string& out, char32_t character) {
    if (character < 0x10000) {
        out.push_back(static_cast<char16_t>(character));
        return;
    }
    out.push_back(HighSurrogateOf(character));
    out.push_back(LowSurrogateOf(character));
}

void AppendCharacter(std::string& out, char32_t character) {
    const auto put = [&](char32_t byte) { out.push_back(static_cast<char>(byte)); };
    if (character < 0x80) {
        put(character);
    } else if (character < 0x800) {
        put(0xC0 | character >> 6);
        put(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        put(0xE0 | character >> 12);
        put(0x80 | (character >> 6 & 0x3F));
        put(0x80 | (character & 0x3F));
    } else {
        put(0xF0 | character >> 18);
        put(0x80 | (character >> 12 & 0x3F));
        put(0x80 | (character >> 6 & 0x3F));
        put(0x80 | (character & 0x3F));
    }
}

}  // namespace

namespace {

// Decodes bytes; a sequence that is not UTF-8 gives nullopt, or with replace one U+FFFD for the
// bytes read of it, and the decoding goes on after them. valid, when given, receives the number
// of bytes before the first sequence that is not UTF-8.
std::optional<std::u16string> Decode(std::string_view bytes, bool replace,
                                     std::size_t* valid = nullptr) {
    std::u16string text;
    text.reserve(bytes.size());
    const auto* const begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* at = begin;
    const auto* const end = at + bytes.size();
    if (valid) *valid = bytes.size();
    while (at != end) {
        const auto* const sequence = at;
        const unsigned char lead = *at++;
        if (lead < 0x80) {
            text.push_back(lead);
            continue;
        }
        // The number of continuation bytes, the bits of the lead, and the least value that needs
        // this length (anything less is overlong).
        int more = 0;
        char32_t character = 0;
        char32_t least = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1, character = lead & 0x1F, least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2, character = lead & 0x0F, least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3, character = lead & 0x07, least = 0x10000;
        }
        for (; more > 0 && at != end && IsContinuation(*at); --more)
            character = character << 6 | (*at++ & 0x3F);
        if (least == 0 || more > 0 || character < least || character > 0x10FFFF ||
            (character >= 0xD800 && character <= 0xDFFF)) {
            if (valid) *valid = static_cast<std::size_t>(sequence - begin);
            if (!replace) return std::nullopt;
            character = 0xFFFD;
        }
        AppendUtf16(text, character);
    }
    return text;
}

}  // namespace

std::optional<std::u16string> DecodeUtf8(std::string_view bytes) {
    return Decode(bytes, false);
}

std::u16string DecodeUtf8Replacing(std::string_view bytes) {
    return *Decode(bytes, true);
}

std::size_t Utf8Prefix(std::string_view bytes) {
    std::size_t valid = 0;
    Decode(bytes, false, &valid);
    return valid;
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    AppendUtf8(text, out);
    return out;
}

void AppendUtf8(std::u16string_view text, std::string& out) {
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char32_t unit = text[k];
        if (IsHighSurrogate(unit) && k + 1 < text.size() && IsLowSurrogate(text[k + 1])) {
            AppendCharacter(out, CharacterOfSurrogates(unit, text[++k]));
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendCharacter(out, 0xFFFD);
        } else {
            AppendCharacter(out, unit);
        }
    }
}
