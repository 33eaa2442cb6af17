#include "biography/RetRecord.h"

#include <cstring>

#include "common/Failure.h"
#include "common/ProcName.h"

namespace {

// The position of the first terminator at or after from whose three bytes all lie inside the
// array; a field that runs to the end without one fails.
std::size_t FindTerminator(const std::uint8_t* data, std::size_t size, std::size_t from,
                           const Terminator& terminator) {
    while (size >= 3 && from <= size - 3) {
        const void* hit = std::memchr(data + from, terminator[0], size - 2 - from);
        if (!hit) break;
        const std::size_t p =
            static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - data);
        if (data[p + 1] == terminator[1] && data[p + 2] == terminator[2]) return p;
        from = p + 1;
    }
    RaiseOutOfRange();
}

template <class Range>
void Append(Bytes& out, const Range& bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

}  // namespace

RetRecord Fnc_ReadRetData(const std::uint8_t* data, std::size_t size, std::int32_t offset) {
    gProcName = "Fnc_ReadRetData";
    if (offset < 0) RaiseOutOfRange();
    RetRecord record;
    std::size_t p = static_cast<std::size_t>(offset);
    // Each field ends at its terminator, found by a bytewise scan, then its three bytes are kept.
    auto field = [&](const Terminator& terminator, Terminator& found) {
        const std::size_t end = FindTerminator(data, size, p, terminator);
        const std::size_t start = p;
        std::memcpy(found.data(), data + end, 3);
        p = end + 3;
        return std::pair{data + start, end - start};
    };
    const auto [name, nameSize] = field(kNameEnd, record.NameEnd);
    if (nameSize == 0) RaiseOutOfRange();
    const auto [furigana, furiganaSize] = field(kFuriganaEnd, record.FuriganaEnd);
    const auto [birth, birthSize] = field(kBirthEnd, record.BirthEnd);
    const auto [text, textSize] = field(kTextEnd, record.TextEnd);
    record.Name = RecordName(Bytes(name, name + nameSize));
    record.Furigana = RecordText(Bytes(furigana, furigana + furiganaSize));
    record.BirthYear = RecordText(Bytes(birth, birth + birthSize));
    record.Text = RecordText(Bytes(text, text + textSize));
    return record;
}

RetRecord Fnc_ReadRetData(const Bytes& bytes, std::int32_t offset) {
    return Fnc_ReadRetData(bytes.data(), bytes.size(), offset);
}

void AppendRetData(const RetRecord& record, Bytes& out, std::int32_t& textStart) {
    gProcName = "Fnc_PutRetData";
    const std::size_t start = out.size();
    Append(out, record.Name.bytes());
    Append(out, record.NameEnd);
    Append(out, record.Furigana.bytes());
    Append(out, record.FuriganaEnd);
    Append(out, record.BirthYear.bytes());
    Append(out, record.BirthEnd);
    textStart = static_cast<std::int32_t>(out.size() - start);
    Append(out, record.Text.bytes());
    Append(out, record.TextEnd);
}

Bytes Fnc_PutRetData(const RetRecord& record, std::int32_t& textStart) {
    Bytes out;
    AppendRetData(record, out, textStart);
    return out;
}
