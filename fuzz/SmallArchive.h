#pragma once

#include <vector>

#include "biography/BlockLayout.h"
#include "biography/RetBlock.h"
#include "codec/Ls11Encoder.h"
#include "common/Bytes.h"
#include "common/Decimal.h"

// Blocks of 50 short records for the targets that work on a whole archive: short texts reach the
// same code as long ones, and every run copies, exports or encodes them all. Record n is 武将n,
// ﾌﾞｼｮｳn, born 1500, with the biography "x"; record 1 has a special surname and a biography of
// two lines.
inline std::vector<RetBlock> SmallBlocks(int blocks) {
    std::vector<RetBlock> made(static_cast<std::size_t>(blocks));
    int number = 0;
    for (RetBlock& block : made) {
        for (RetRecord& record : block.Records) {
            record.Name.setText(u"武将" + DecimalText(number));
            record.Furigana.setText(u"ﾌﾞｼｮｳ" + DecimalText(number));
            record.BirthYear.setText(u"1500");
            record.Text.setText(u"x");
            ++number;
        }
    }
    made[0].Records[1].Name.setText(u"*朧月霞城道円");
    made[0].Records[1].Text.setText(u"一行目\n二行目");
    return made;
}

// The archive file of SmallBlocks, as a save writes it.
inline Bytes SmallArchiveFile(int blocks) {
    std::vector<BlockIndex> indexes;
    return ls11::Encode(BuildEntries(Bytes(32, 0x01), SmallBlocks(blocks), indexes));
}
