#pragma once

#include <array>
#include <string>

#include "biography/RetBlock.h"
#include "tests/support/ArchiveBuilder.h"

// An archive whose first records hold codes that Windows reads as a character but writes back
// as another code, in every field: after a special surname in the name, on both sides of a line
// break in the biography, which also holds an undefined code.

struct SecondSpelling {
    Bytes code;
    std::u16string shown;
    Bytes written;  // how Windows writes the character back
};

// clang-format off
inline const std::array<SecondSpelling, 5> kSecondSpellings{{
    {{0xED, 0x40}, u"纊", {0xFA, 0x5C}},  // the NEC-selected IBM row 0xED
    {{0xEE, 0xEF}, u"ⅰ", {0xFA, 0x40}},   // and row 0xEE
    {{0x87, 0x90}, u"≒", {0x81, 0xE0}},   // a row-13 duplicate of a row-2 symbol
    {{0xFA, 0x4A}, u"Ⅰ", {0x87, 0x54}},   // an IBM duplicate of row 13
    {{0xFA, 0x54}, u"￢", {0x81, 0xCA}},  // an IBM duplicate of row 2
}};
// clang-format on

inline const Bytes kUndefinedCode{0x85, 0x40};
inline const std::u16string kUndefinedShown = std::u16string(u"\U000F8540");

struct SpelledRecord {
    Bytes name, furigana, birthYear, text;
    std::u16string shownName, shownFurigana, shownBirthYear, shownText;
};

// Record k of the block, for k below kSecondSpellings.size(); records 0 and 1 begin with the two
// special surnames.
inline SpelledRecord SpelledRecordAt(std::size_t k) {
    const SecondSpelling& c = kSecondSpellings[k];
    SpelledRecord r;
    const Bytes given{0x96, 0xBC};  // 名
    r.name = k == 0   ? Bytes{0xEC, 0x8C, 0xEC, 0x8D, 0xEC, 0x8E}
             : k == 1 ? Bytes{0xEC, 0x8F, 0xEC, 0x8D, 0xEC, 0x8E}
                      : Bytes{};
    AppendTo(r.name, c.code);
    AppendTo(r.name, given);
    r.shownName = std::u16string(k == 0   ? u"*朧月霞城"
                                 : k == 1 ? u"*白露霜庵"
                                          : u"") +
                  c.shown + u'名';
    r.furigana = c.code;
    r.furigana.push_back(0xB1);  // ｱ
    r.shownFurigana = c.shown + u'ｱ';
    r.birthYear = {'1', '5'};
    AppendTo(r.birthYear, c.code);
    r.shownBirthYear = std::u16string(u"15") + c.shown;
    r.text = {0x8F, 0xE3};  // 上
    AppendTo(r.text, c.code);
    r.text.push_back('\n');
    AppendTo(r.text, c.code);
    AppendTo(r.text, {0x89, 0xBA});  // 下
    AppendTo(r.text, kUndefinedCode);
    r.shownText = u'上' + c.shown + u'\n' + c.shown + u'下' + kUndefinedShown;
    return r;
}

inline Bytes SpelledRecordBytes(std::size_t k) {
    const SpelledRecord r = SpelledRecordAt(k);
    return RecordBytes(r.name, r.furigana, r.birthYear, r.text);
}

// One block: the spelled records first, then plain ones named R05 … R49; the final 0x00.
inline Bytes SpelledBlock() {
    std::vector<Bytes> records;
    std::vector<std::int32_t> textStarts;
    for (std::size_t s = 0; s < kSlotsPerBlock; ++s) {
        if (s < kSecondSpellings.size()) {
            const SpelledRecord r = SpelledRecordAt(s);
            records.push_back(RecordBytes(r.name, r.furigana, r.birthYear, r.text));
            textStarts.push_back(static_cast<std::int32_t>(r.name.size() + r.furigana.size() +
                                                           r.birthYear.size() + 9));
        } else {
            const std::string name = "R" + std::to_string(s);
            records.push_back(RecordBytes(name, "furi", "1500", "xxxx"));
            textStarts.push_back(static_cast<std::int32_t>(name.size() + 4 + 4 + 9));
        }
    }
    return NormalBlock(records, textStarts, true);
}
