/*
 * Checks the message for an archive that cannot be decoded. It is made of a fixed opening, the
 * place where decoding broke and a fixed ending, and the place is chosen by the step and the entry
 * that the failure carries. The cases differ only in these two, while the fault stays the same.
 */
#include "biography/UndecodableArchive.h"

#include <gtest/gtest.h>

#include <array>

namespace {

const std::u16string kDamaged =
    u"。壊れたアーカイブか、アーカイブではないファイルです。バックアップ (.bak か .orig) "
    u"があれば、それに戻せます。";

struct DamageCase {
    ls11::Step step;
    // Empty when the failure belongs to no single entry. Entry 0 has wording of its own; a later
    // entry k is told with its block of 50 records, from (k - 1) * 50 on, so entry 2 is 0050 to
    // 0099 and entry 200 is 9950 to 9999.
    std::optional<std::size_t> entry;
    std::u16string where;
};

// A damaged archive was told as 「LS11 のアーカイブとして読めません。…を指定してください。」,
// which told the modder that he had chosen the wrong file, and not where it broke.
// clang-format off
const std::array<DamageCase, 6> kDamageCases{{
    {ls11::Step::SetHeaderDict, std::nullopt,
     u"ファイルが 272 バイトより短く、先頭の辞書がそろっていません (手順 Sub_SetHeaderDict)"},
    {ls11::Step::SetHeaderPos,  std::nullopt,
     u"272 バイト目からのエントリの一覧が壊れているか、ファイルの外を指しています (手順 Sub_SetHeaderPos)"},
    {ls11::Step::SetHeaderPos,  0,
     u"先頭のエントリ (エントリ 0) のデータがファイルの外を指しています (手順 Sub_SetHeaderPos)"},
    {ls11::Step::GetWeylVal,    2,
     u"エントリ 2 (番号 0050～0099 の記録のブロック) のデータの符号が途中で壊れています (手順 Fnc_GetWeylVal)"},
    {ls11::Step::PutDictVal,    1,
     u"エントリ 1 (番号 0000～0049 の記録のブロック) のデータが、まだできていない位置を写すよう指示しています (手順 Sub_PutDictVal)"},
    {ls11::Step::DecodeDictVal, 200,
     u"エントリ 200 (番号 9950～9999 の記録のブロック) の大きさが一覧の記録と合わないか、データがファイルの外にあります (手順 Fnc_DecodeDictVal)"},
}};
// clang-format on

class UndecodableArchive : public testing::TestWithParam<DamageCase> {};

TEST_P(UndecodableArchive, SaysWhereItBroke) {
    const DamageCase& c = GetParam();
    EXPECT_EQ(UndecodableArchiveMessage(ls11::Failure(ls11::Fault::OutOfRange, c.step, c.entry)),
              u"LS11 のアーカイブとして読めません。" + c.where + kDamaged);
}

INSTANTIATE_TEST_SUITE_P(Places, UndecodableArchive, testing::ValuesIn(kDamageCases));

}  // namespace
