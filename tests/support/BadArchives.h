#pragma once

#include <array>

#include "tests/support/ArchiveBuilder.h"

// Archives whose blocks do not parse, with the refusal that names where.

struct BadArchive {
    const char* what;
    EntryList entries;
    const char16_t* refusal;  // the load's refusal, which the command-line tool adds
};

inline Bytes WithIndexPointing(Bytes block, std::int32_t recordStart) {
    block[4 * 7] = static_cast<std::uint8_t>(recordStart);
    block[4 * 7 + 1] = static_cast<std::uint8_t>(recordStart >> 8);
    return block;
}

inline Bytes WithoutLastTerminator(Bytes block) {
    block.resize(block.size() - 2);  // the final 0x00 and one 0x05 of TextEnd
    return block;
}

// clang-format off
inline const std::array<BadArchive, 5> kBadArchives{{
    {"a block of 199 bytes",          {{0x00}, NumberedBlock("A", false), Bytes(199, 0x00)},
     u"ブロック 2: 200 バイトの索引より短いため読み込めません。"},
    {"an index past the block",       {{0x00}, WithIndexPointing(NumberedBlock("A", true), 4000)},
     u"ブロック 1 のスロット 7 (一覧の 0007): レコードを読み込めません。"},
    {"an index on the final byte",    {{0x00}, WithIndexPointing(NumberedBlock("A", true),
                                                                 static_cast<std::int32_t>(NumberedBlock("A", true).size() - 1))},
     u"ブロック 1 のスロット 7 (一覧の 0007): レコードを読み込めません。"},
    {"a record without its TextEnd",  {{0x00}, WithoutLastTerminator(NumberedBlock("A", true))},
     u"ブロック 1 のスロット 49 (一覧の 0049): レコードを読み込めません。"},
    {"a bad second block",            {{0x00}, NumberedBlock("A", false),
                                       WithIndexPointing(NumberedBlock("B", true), 0xFFFF)},
     u"ブロック 2 のスロット 7 (一覧の 0057): レコードを読み込めません。"},
}};
// clang-format on
