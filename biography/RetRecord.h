#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "biography/StoredText.h"
#include "common/Bytes.h"

using Terminator = std::array<std::uint8_t, 3>;

constexpr Terminator kNameEnd{0x20, 0x1B, 0x6B};
constexpr Terminator kFuriganaEnd{0x1B, 0x48, 0x20};
constexpr Terminator kBirthEnd{0x05, 0x05, 0x05};
constexpr Terminator kTextEnd{0x05, 0x05, 0x05};

// One biography record: four texts, each closed on disk by its fixed 3-byte terminator. Each
// text keeps the bytes it was read from (StoredText); Text's line breaks are single LF
// characters. Records are equal when their bytes are.
struct RetRecord {
    RecordName Name;
    Terminator NameEnd = kNameEnd;
    RecordText Furigana;
    Terminator FuriganaEnd = kFuriganaEnd;
    RecordText BirthYear;
    Terminator BirthEnd = kBirthEnd;
    RecordText Text;
    Terminator TextEnd = kTextEnd;

    friend bool operator==(const RetRecord&, const RetRecord&) = default;
};

// Parses the record that starts at offset of buffer. Each field keeps its bytes where they are,
// sharing the buffer, and none is converted to text yet. Raises a Failure (an index outside the
// array) when a terminator is missing, the record is cut off, the name is empty or the offset
// lies outside the array. Bytes after TextEnd are never looked at.
RetRecord Fnc_ReadRetData(const std::shared_ptr<const Bytes>& buffer, std::int32_t offset);
// The same on bytes that the record does not keep: it takes a copy of its own bytes.
RetRecord Fnc_ReadRetData(const Bytes& bytes, std::int32_t offset);

// Serialises a record from its fields' bytes; textStart receives the number of bytes before the
// first biography byte.
Bytes Fnc_PutRetData(const RetRecord& record, std::int32_t& textStart);
// The same, appended to out; textStart counts from the record's first byte.
void AppendRetData(const RetRecord& record, Bytes& out, std::int32_t& textStart);
