/*
 * Turns the bytes of one record into a RetRecord and back, as four fields that each end in a
 * three-byte terminator. Reading first finds all four terminators and only then builds the fields
 * from ranges of a shared buffer, so a malformed record fails before a field is set. Writing joins
 * the stored bytes with the terminators the record carries. Both directions set the global
 * gProcName before their work.
 */
#include "biography/RetRecord.h"

#include <array>
#include <cstring>
#include <memory>

#include "common/Failure.h"
#include "common/ProcName.h"

namespace {

// The position of the first terminator at or after from whose three bytes all lie inside the
// array; a field that runs to the end without one fails.
std::size_t FindTerminator(const std::uint8_t* data, std::size_t size, std::size_t from,
                           const Terminator& terminator) {
    // The size is tested first because size - 3 is unsigned and would wrap for a shorter array.
    while (size >= 3 && from <= size - 3) {
        // Searches only positions with two more bytes behind them: with size 10 and from 4 it
        // covers 4 to 7, so p + 2 is at most 9.
        const void* hit = std::memchr(data + from, terminator[0], size - 2 - from);
        if (!hit) break;
        const std::size_t p =
            static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - data);
        if (data[p + 1] == terminator[1] && data[p + 2] == terminator[2]) return p;
        // Moves on by one byte, not three, since the real terminator may start inside the bytes
        // just compared.
        from = p + 1;
    }
    RaiseOutOfRange();
}

template <class Range>
void Append(Bytes& out, const Range& bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

}  // namespace

namespace {

// Where the four fields of the record at offset lie: the start of each and the position of its
// terminator, whose three bytes are kept in the record.
struct FieldBounds {
    std::array<std::size_t, 4> start;
    std::array<std::size_t, 4> end;
};

FieldBounds FindFields(const std::uint8_t* data, std::size_t size, std::int32_t offset,
                       RetRecord& record) {
    gProcName = "Fnc_ReadRetData";
    // Must come before the cast below, which would turn a negative offset into a huge position.
    if (offset < 0) RaiseOutOfRange();
    FieldBounds bounds{};
    std::size_t p = static_cast<std::size_t>(offset);
    const std::array<std::pair<const Terminator*, Terminator*>, 4> terminators{{
        {&kNameEnd, &record.NameEnd},
        {&kFuriganaEnd, &record.FuriganaEnd},
        {&kBirthEnd, &record.BirthEnd},
        {&kTextEnd, &record.TextEnd},
    }};
    for (std::size_t f = 0; f < 4; ++f) {
        const auto [wanted, found] = terminators[f];
        bounds.start[f] = p;
        bounds.end[f] = FindTerminator(data, size, p, *wanted);
        std::memcpy(found->data(), data + bounds.end[f], 3);
        // The next field starts right behind this terminator: a four-byte name at 0 ends at 4, and
        // the furigana starts at 7.
        p = bounds.end[f] + 3;
        if (f == 0 && bounds.end[0] == bounds.start[0]) RaiseOutOfRange();  // an empty name
    }
    return bounds;
}

// The fields of the record, read from buffer, which holds the record from offset base on.
void TakeFields(RetRecord& record, const FieldBounds& bounds,
                const std::shared_ptr<const Bytes>& buffer, std::size_t base) {
    // Makes positions relative to buffer: with base 100, a field from 107 to 112 becomes start 7,
    // length 5.
    auto field = [&](std::size_t f) {
        return std::pair{bounds.start[f] - base, bounds.end[f] - bounds.start[f]};
    };
    const auto [name, nameSize] = field(0);
    const auto [furigana, furiganaSize] = field(1);
    const auto [birth, birthSize] = field(2);
    const auto [text, textSize] = field(3);
    record.Name = RecordName(buffer, name, nameSize);
    record.Furigana = RecordText(buffer, furigana, furiganaSize);
    record.BirthYear = RecordText(buffer, birth, birthSize);
    record.Text = RecordText(buffer, text, textSize);
}

}  // namespace

RetRecord Fnc_ReadRetData(const std::shared_ptr<const Bytes>& buffer, std::int32_t offset) {
    RetRecord record;
    const FieldBounds bounds = FindFields(buffer->data(), buffer->size(), offset, record);
    TakeFields(record, bounds, buffer, 0);
    return record;
}

RetRecord Fnc_ReadRetData(const Bytes& bytes, std::int32_t offset) {
    RetRecord record;
    const FieldBounds bounds = FindFields(bytes.data(), bytes.size(), offset, record);
    // Copies just this record's span, so its fields do not depend on the caller's array; the last
    // terminator is left out because TextEnd already holds it.
    const auto begin = bytes.begin() + static_cast<std::ptrdiff_t>(bounds.start[0]);
    const auto end = bytes.begin() + static_cast<std::ptrdiff_t>(bounds.end[3]);
    TakeFields(record, bounds, std::make_shared<const Bytes>(begin, end), bounds.start[0]);
    return record;
}

void AppendRetData(const RetRecord& record, Bytes& out, std::int32_t& textStart) {
    gProcName = "Fnc_PutRetData";
    const std::size_t start = out.size();
    Append(out, record.Name.stored());
    Append(out, record.NameEnd);
    Append(out, record.Furigana.stored());
    Append(out, record.FuriganaEnd);
    Append(out, record.BirthYear.stored());
    Append(out, record.BirthEnd);
    // Counted from the record's own start, as out may already hold others: a record at 100 whose
    // text begins at 130 gives 30.
    textStart = static_cast<std::int32_t>(out.size() - start);
    Append(out, record.Text.stored());
    Append(out, record.TextEnd);
}

Bytes Fnc_PutRetData(const RetRecord& record, std::int32_t& textStart) {
    Bytes out;
    AppendRetData(record, out, textStart);
    return out;
}
