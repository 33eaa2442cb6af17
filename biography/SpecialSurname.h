#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Two surnames are written in the archive as three big-endian codes that code page 932 does not
// define, and shown in memory as an asterisk followed by the surname.
struct SpecialSurname {
    const char16_t* text;  // five characters: the asterisk and the surname
    std::array<std::int32_t, 3> codes;
};

constexpr std::size_t kSpecialNameLength = 5;
constexpr std::size_t kSpecialCodeBytes = 6;

inline constexpr std::array<SpecialSurname, 2> kSpecialSurnames{{
    {u"*朧月霞城", {0xEC8C, 0xEC8D, 0xEC8E}},
    {u"*白露霜庵", {0xEC8F, 0xEC8D, 0xEC8E}},
}};

// The special surname whose five characters begin name exactly, or nullptr.
inline const SpecialSurname* SpecialSurnameOf(std::u16string_view name) {
    for (const SpecialSurname& surname : kSpecialSurnames) {
        if (name.starts_with(std::u16string_view(surname.text, kSpecialNameLength)))
            return &surname;
    }
    return nullptr;
}
