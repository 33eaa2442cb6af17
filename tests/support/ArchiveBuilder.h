#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "biography/RetBlock.h"
#include "codec/EntryList.h"
#include "codec/Ls11Encoder.h"
#include "common/Bytes.h"

// Builders of record bytes, block entries and containers for tests, written out field by field
// so that a test shows the bytes it feeds in.

inline Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

inline void AppendTo(Bytes& out, const Bytes& more) {
    out.insert(out.end(), more.begin(), more.end());
}

// A record's bytes: each field followed by its fixed terminator.
inline Bytes RecordBytes(const Bytes& name, const Bytes& furigana, const Bytes& birthYear,
                         const Bytes& text) {
    Bytes out = name;
    AppendTo(out, {0x20, 0x1B, 0x6B});
    AppendTo(out, furigana);
    AppendTo(out, {0x1B, 0x48, 0x20});
    AppendTo(out, birthYear);
    AppendTo(out, {0x05, 0x05, 0x05});
    AppendTo(out, text);
    AppendTo(out, {0x05, 0x05, 0x05});
    return out;
}
inline Bytes RecordBytes(std::string_view name, std::string_view furigana,
                         std::string_view birthYear, std::string_view text) {
    return RecordBytes(ToBytes(name), ToBytes(furigana), ToBytes(birthYear), ToBytes(text));
}

// A block entry: the index of 50 little-endian pairs, then body from offset 200.
inline Bytes BlockEntry(const std::array<RetOffset, kSlotsPerBlock>& index, const Bytes& body) {
    Bytes entry(kBlockIndexSize);
    for (std::size_t s = 0; s < kSlotsPerBlock; ++s) {
        const auto put = [&](std::size_t at, std::int32_t value) {
            entry[at] = static_cast<std::uint8_t>(value);
            entry[at + 1] = static_cast<std::uint8_t>(value >> 8);
        };
        put(4 * s, index[s].RecordStart);
        put(4 * s + 2, index[s].TextStart);
    }
    AppendTo(entry, body);
    return entry;
}

// A block in the layout a save writes: the 50 records back to back from offset 200, each
// record's TextStart given as its text-start offset; the final 0x00 when last.
inline Bytes NormalBlock(const std::vector<Bytes>& records,
                         const std::vector<std::int32_t>& textStarts, bool last) {
    std::array<RetOffset, kSlotsPerBlock> index{};
    Bytes body;
    for (std::size_t s = 0; s < kSlotsPerBlock; ++s) {
        const auto position = static_cast<std::int32_t>(kBlockIndexSize + body.size());
        index[s] = {position, position + textStarts[s]};
        AppendTo(body, records[s]);
    }
    if (last) body.push_back(0x00);
    return BlockEntry(index, body);
}

inline Bytes Container(const EntryList& entries) {
    return ls11::Encode(entries);
}

// 50 records named prefix00 … prefix49 with a biography of textSize letters each.
inline std::vector<Bytes> NumberedRecords(const std::string& prefix, std::size_t textSize = 4) {
    std::vector<Bytes> records;
    for (int s = 0; s < kSlotsPerBlock; ++s) {
        const std::string name = prefix + (s < 10 ? "0" : "") + std::to_string(s);
        records.push_back(RecordBytes(name, "furi", "1500", std::string(textSize, 'x')));
    }
    return records;
}

// The text-start offset of each record of NumberedRecords.
inline std::vector<std::int32_t> NumberedTextStarts(const std::string& prefix) {
    return std::vector<std::int32_t>(
        kSlotsPerBlock, static_cast<std::int32_t>(prefix.size() + 2 + 3 + 4 + 3 + 4 + 3));
}

inline Bytes NumberedBlock(const std::string& prefix, bool last) {
    return NormalBlock(NumberedRecords(prefix), NumberedTextStarts(prefix), last);
}
