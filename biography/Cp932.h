#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/Bytes.h"

// Code page 932 text, converted through the table of biography/Cp932Table.h, read out of the C
// library's iconv ("CP932"), which decodes every defined code as Windows does. The conversion
// never fails. A byte sequence that decodes to
// nothing (an undefined code, a lead byte without its trail, the single bytes 0x80, 0xA0 and
// 0xFD to 0xFF) becomes a private-use character of plane 15 that converts back to exactly those
// bytes.
std::u16string Cp932ToUnicode(const std::uint8_t* data, std::size_t size);

// Appends the code page 932 bytes of text in Windows' spelling: a character with two codes takes
// the one Windows writes (纊 becomes 0xFA5C, never 0xED40). A character code page 932 cannot
// represent becomes "?" (0x3F).
void AppendCp932(std::u16string_view text, Bytes& out);
Bytes UnicodeToCp932(std::u16string_view text);

// Appends the bytes of text, which replaces the text that the size bytes at stored decode to:
// the characters that both texts share at their start and at their end keep their stored bytes
// (a second spelling such as 0xED40, an escaped undefined byte), and only the characters between
// them are encoded, as AppendCp932 does.
void AppendCp932Edit(const std::uint8_t* stored, std::size_t size, std::u16string_view text,
                     Bytes& out);

// The first character of text (a whole code point: a surrogate pair stays together, a lone
// surrogate is a character of its own) that code page 932 cannot store and AppendCp932 would
// write as "?"; nullopt when every character can be stored. The private-use characters that
// stand for stored bytes count as storable.
std::optional<std::u16string> FirstUnstorableCharacter(std::u16string_view text);
