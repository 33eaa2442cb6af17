#include "common/Utf8.h"

namespace {
constexpr bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}
}  // namespace

std::optional<QString> DecodeUtf8(QByteArrayView bytes) {
    // A sequence of n bytes gives at most n UTF-16 units, so the text never outgrows this.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(text.data());
    char16_t* out = begin;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p != end) {
        const unsigned lead = *p;
        const auto left = end - p;
        if (lead < 0x80) {
            *out++ = static_cast<char16_t>(lead);
            ++p;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            if (left < 2 || !IsContinuation(p[1])) return std::nullopt;
            *out++ = static_cast<char16_t>((lead & 0x1F) << 6 | (p[1] & 0x3F));
            p += 2;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            if (left < 3 || !IsContinuation(p[1]) || !IsContinuation(p[2])) return std::nullopt;
            const unsigned code = (lead & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F);
            if (code < 0x800 || (code >= 0xD800 && code < 0xE000)) return std::nullopt;
            *out++ = static_cast<char16_t>(code);
            p += 3;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            if (left < 4 || !IsContinuation(p[1]) || !IsContinuation(p[2]) || !IsContinuation(p[3]))
                return std::nullopt;
            const unsigned code =
                (lead & 0x07) << 18 | (p[1] & 0x3F) << 12 | (p[2] & 0x3F) << 6 | (p[3] & 0x3F);
            if (code < 0x10000 || code > 0x10FFFF) return std::nullopt;
            *out++ = static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            *out++ = static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
            p += 4;
        } else {
            return std::nullopt;  // a continuation byte first, an overlong lead, or 0xF5 on
        }
    }
    text.truncate(out - begin);
    return text;
}
