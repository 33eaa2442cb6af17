#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "common/Bytes.h"

// Code page 932 text, converted through the C library's iconv ("CP932"). The conversion never
// fails and is lossless: a byte sequence that code page 932 does not define, or a code that
// does not come back as itself (a code with two spellings), becomes a private-use character
// that converts back to exactly those bytes.
QString Cp932ToUnicode(const std::uint8_t* data, std::size_t size);
// Appends the code page 932 bytes of text; a character code page 932 cannot represent becomes
// "?" (0x3F).
void AppendCp932(const QString& text, Bytes& out);
Bytes UnicodeToCp932(const QString& text);

// The first character of text (a whole code point: a surrogate pair stays together, a lone
// surrogate is a character of its own) that code page 932 cannot store and AppendCp932 would
// write as "?"; nullopt when every character can be stored. The private-use characters that
// stand for stored bytes count as storable.
std::optional<QString> FirstUnstorableCharacter(const QString& text);
