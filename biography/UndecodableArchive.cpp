/*
 * Words a codec failure as one Japanese message: a fixed opening, what broke and where, the codec
 * step's name, and advice to restore a backup. The failing step picks the sentence, and the entry,
 * if the failure carries one, is named with its records.
 */
#include "biography/UndecodableArchive.h"

#include "biography/EditorMessages.h"
#include "biography/RetBlock.h"
#include "common/Decimal.h"

namespace {

// Entry 0 is the head; entry k after it is the block of records 50 (k - 1) to 50 k - 1.
std::u16string EntryWords(std::size_t entry) {
    if (entry == 0) return u"先頭のエントリ (エントリ 0)";
    // Entry 0 must have returned by now, since the unsigned entry - 1 would wrap. Entry 3 gives
    // first = 100, so records 0100 to 0149.
    const std::size_t first = (entry - 1) * kSlotsPerBlock;
    return u"エントリ " + DecimalText(entry) + u" (番号 " + DecimalText(first, 4) + u"～" +
           DecimalText(first + kSlotsPerBlock - 1, 4) + u" の記録のブロック)";
}

std::u16string WhatBroke(const ls11::Failure& failure) {
    // Without an entry number the bare word stands in, so each sentence below still has its
    // subject.
    const std::u16string entry = failure.entry() ? EntryWords(*failure.entry()) : u"エントリ";
    switch (failure.step()) {
        case ls11::Step::SetHeaderDict:
            return u"ファイルが 272 バイトより短く、先頭の辞書がそろっていません";
        case ls11::Step::SetHeaderPos:
            if (failure.entry()) return entry + u" のデータがファイルの外を指しています";
            return u"272 バイト目からのエントリの一覧が壊れているか、ファイルの外を指しています";
        case ls11::Step::GetWeylVal:
            return entry + u" のデータの符号が途中で壊れています";
        case ls11::Step::GetPosVal:
            return entry + u" のデータに大きすぎる値があります";
        case ls11::Step::PutDictVal:
            return entry + u" のデータが、まだできていない位置を写すよう指示しています";
        case ls11::Step::PutNoDictVal:
            return entry + u" のデータが長すぎます";
        case ls11::Step::DecodeDictVal:
            return entry + u" の大きさが一覧の記録と合わないか、データがファイルの外にあります";
        default:
            return entry + u" を読めません";
    }
}

}  // namespace

std::u16string UndecodableArchiveMessage(const ls11::Failure& failure) {
    const char* step = ls11::StepName(failure.step());
    // Widens the name char by char, which is right only for ASCII.
    return std::u16string(kNotLs11Archive) + WhatBroke(failure) + u" (手順 " +
           std::u16string(step, step + std::char_traits<char>::length(step)) +
           u")。壊れたアーカイブか、アーカイブではないファイルです。バックアップ (.bak か "
           u".orig) があれば、それに戻せます。";
}
