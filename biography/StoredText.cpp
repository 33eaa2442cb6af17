#include "biography/StoredText.h"

#include "biography/Cp932.h"
#include "biography/SpecialSurname.h"

namespace {

// The k-th two-byte code of the name, its lead byte first.
std::int32_t CodeAt(std::span<const std::uint8_t> bytes, int k) {
    const auto at = static_cast<std::size_t>(2 * k);
    return bytes[at] << 8 | bytes[at + 1];
}

// The special surname whose codes the name bytes begin with, or nullptr.
const SpecialSurname* CodedSurnameOf(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kSpecialCodeBytes) return nullptr;
    const std::int32_t first = CodeAt(bytes, 0);
    const std::int32_t second = CodeAt(bytes, 1);
    const std::int32_t third = CodeAt(bytes, 2);
    for (const SpecialSurname& surname : kSpecialSurnames) {
        if (first == surname.codes[0] && second == surname.codes[1] && third == surname.codes[2])
            return &surname;
    }
    return nullptr;
}

}  // namespace

std::u16string PlainSpelling::Decode(std::span<const std::uint8_t> bytes) {
    return Cp932ToUnicode(bytes.data(), bytes.size());
}

Bytes PlainSpelling::Edit(std::span<const std::uint8_t> bytes, std::u16string_view text) {
    Bytes out;
    AppendCp932Edit(bytes.data(), bytes.size(), text, out);
    return out;
}

std::u16string NameSpelling::Decode(std::span<const std::uint8_t> bytes) {
    if (const SpecialSurname* surname = CodedSurnameOf(bytes))
        return std::u16string(surname->text, kSpecialNameLength) +
               Cp932ToUnicode(bytes.data() + kSpecialCodeBytes, bytes.size() - kSpecialCodeBytes);
    return Cp932ToUnicode(bytes.data(), bytes.size());
}

// The codes and the rest are edited apart: the rest of the old name (after its codes, if it has
// them) keeps its stored bytes where it matches the rest of the new one.
Bytes NameSpelling::Edit(std::span<const std::uint8_t> bytes, std::u16string_view text) {
    const std::size_t oldCodes = CodedSurnameOf(bytes) ? kSpecialCodeBytes : 0;
    const SpecialSurname* surname = SpecialSurnameOf(text);
    Bytes out;
    if (surname) {
        for (std::int32_t code : surname->codes) {
            out.push_back(static_cast<std::uint8_t>(code >> 8));
            out.push_back(static_cast<std::uint8_t>(code & 0xFF));
        }
    }
    AppendCp932Edit(bytes.data() + oldCodes, bytes.size() - oldCodes,
                    surname ? text.substr(kSpecialNameLength) : text, out);
    return out;
}
