#include "biography/RetRecord.h"

#include <cstring>

#include "biography/Cp932.h"
#include "biography/SpecialSurname.h"
#include "common/DwordBytes.h"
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

std::int32_t CodeAt(const std::uint8_t* bytes, int k) {
    return ToLong(GFnc_GetDword(bytes[2 * k + 1], bytes[2 * k], 0, 0));
}

QString ConvertName(const std::uint8_t* bytes, std::size_t size) {
    if (size >= kSpecialCodeBytes) {
        const std::int32_t first = CodeAt(bytes, 0);
        const std::int32_t second = CodeAt(bytes, 1);
        const std::int32_t third = CodeAt(bytes, 2);
        for (const SpecialSurname& surname : kSpecialSurnames) {
            if (first == surname.codes[0] && second == surname.codes[1] &&
                third == surname.codes[2])
                return QString::fromUtf16(surname.text, kSpecialNameLength) +
                       Cp932ToUnicode(bytes + kSpecialCodeBytes, size - kSpecialCodeBytes);
        }
    }
    return Cp932ToUnicode(bytes, size);
}

void Append(Bytes& out, const Terminator& terminator) {
    out.insert(out.end(), terminator.begin(), terminator.end());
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
    record.Name = ConvertName(name, nameSize);
    record.Furigana = Cp932ToUnicode(furigana, furiganaSize);
    record.BirthYear = Cp932ToUnicode(birth, birthSize);
    record.Text = Cp932ToUnicode(text, textSize);
    return record;
}

RetRecord Fnc_ReadRetData(const Bytes& bytes, std::int32_t offset) {
    return Fnc_ReadRetData(bytes.data(), bytes.size(), offset);
}

void AppendRetData(const RetRecord& record, Bytes& out, std::int32_t& textStart) {
    gProcName = "Fnc_PutRetData";
    const std::size_t start = out.size();
    const SpecialSurname* special = SpecialSurnameOf(record.Name);
    if (special) {
        for (std::int32_t code : special->codes) {
            out.push_back(GFnc_GetDwordByte(code, 2));
            out.push_back(GFnc_GetDwordByte(code, 1));
        }
        AppendCp932(record.Name.mid(kSpecialNameLength), out);
    } else {
        AppendCp932(record.Name, out);
    }
    Append(out, record.NameEnd);
    AppendCp932(record.Furigana, out);
    Append(out, record.FuriganaEnd);
    AppendCp932(record.BirthYear, out);
    Append(out, record.BirthEnd);
    textStart = static_cast<std::int32_t>(out.size() - start);
    AppendCp932(record.Text, out);
    Append(out, record.TextEnd);
}

Bytes Fnc_PutRetData(const RetRecord& record, std::int32_t& textStart) {
    Bytes out;
    AppendRetData(record, out, textStart);
    return out;
}
