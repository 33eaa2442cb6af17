#pragma once

#include <array>
#include <initializer_list>

#include "biography/Cp932.h"
#include "codec/EntryList.h"
#include "tests/support/ArchiveBuilder.h"

// The archive of the table tests.

inline Bytes Joined(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) AppendTo(out, part);
    return out;
}

struct Fields {
    Bytes name, furigana, birthYear, text;
};

// Records 0 to 5 of block 1 hold what a table must carry through unchanged: both special
// surnames, empty fields, bytes that code page 932 does not define, codes with two spellings, a
// stored CR, quotes, commas and line breaks. The rest are plain numbered records, in two blocks.
inline EntryList AwkwardArchive() {
    // clang-format off
    const std::array<Fields, 6> awkward{{
        {Joined({{0xEC, 0x8C, 0xEC, 0x8D, 0xEC, 0x8E}, UnicodeToCp932(u"道円")}), {}, {}, {}},
        {Joined({{0xEC, 0x8F, 0xEC, 0x8D, 0xEC, 0x8E}, UnicodeToCp932(u"宗匠")}), UnicodeToCp932(u"ｿｳｼｮｳ"), ToBytes("????"),
         ToBytes("one\r\ntwo\rthree\n")},
        {{'X', 0x80}, {0xA0}, {0xFD, 0xFE, 0xFF}, {'a', 0x85, 0x40, 'b', 0x81}},
        {{0xED, 0x40}, {0x87, 0x90}, {0xFA, 0x4A}, Joined({{0xED, 0x40}, UnicodeToCp932(u"と\n≒")})},
        {ToBytes("Quote\"d, name"), ToBytes(" "), ToBytes("1500,1550"), ToBytes("\"a\",b\n\nc")},
        {UnicodeToCp932(u"名"), UnicodeToCp932(u"ﾅ"), UnicodeToCp932(u"1521～1574"), UnicodeToCp932(u"列伝\n")},
    }};
    // clang-format on
    std::vector<Bytes> records = NumberedRecords("A");
    std::vector<std::int32_t> textStarts = NumberedTextStarts("A");
    for (std::size_t s = 0; s < awkward.size(); ++s) {
        const Fields& f = awkward[s];
        records[s] = RecordBytes(f.name, f.furigana, f.birthYear, f.text);
        textStarts[s] =
            static_cast<std::int32_t>(f.name.size() + f.furigana.size() + f.birthYear.size() + 9);
    }
    return {{0x42},
            NormalBlock(records, textStarts, false),
            NormalBlock(NumberedRecords("B"), NumberedTextStarts("B"), true)};
}
