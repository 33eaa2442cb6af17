#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text of strict UTF-8 (RFC 3629), or nullopt for bytes that are not: a stray or missing
// continuation byte, an overlong form, a surrogate, or a code above U+10FFFF. A byte-order mark
// is a character like any other.
std::optional<std::u16string> DecodeUtf8(std::string_view bytes);
// The same, with U+FFFD for each sequence that is not UTF-8.
std::u16string DecodeUtf8Replacing(std::string_view bytes);

// Appends to text the whole characters of strict UTF-8 at the start of bytes, up to the first
// sequence that is invalid or cut off by the end; gives how many bytes it decoded. Runs of ASCII
// are taken eight bytes at a time.
std::size_t DecodeUtf8Prefix(std::string_view bytes, std::u16string& text);

// The UTF-8 bytes of text. A surrogate without its partner becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);
void AppendUtf8(std::u16string_view text, std::string& out);
