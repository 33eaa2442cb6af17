#pragma once

#include <exception>
#include <string>

#include "common/Notice.h"

namespace ls11 {
class Failure;
}

// The one wording of each failure that the user is told of, which the window, the page and
// torva-archive all show (where the window has words of its own for a step, it keeps them):
//   InputRefused       its message (48, "入力エラー");
//   BlockTooLong       the block, its record numbers, the record that grew most when known and
//                      what to do (48, "入力エラー");
//   a file failure     its description (16, "処理エラー");
//   too little memory  "メモリが不足しています。" (16, "処理エラー");
//   anything else      its description (48, "処理エラー").
Notice NoticeOfFailure(const std::exception& failure);

// The same for a file that was given as an archive and could not be opened as one: a file that
// cannot be read, is empty or has no block besides entry 0 asks for an archive, one that does
// not decode tells where it broke (UndecodableArchiveMessage) (16, "入力エラー"); a block that
// does not parse is "入力ファイルが不正です。" with its
// refusal on a second line (16, "入力エラー"); too little memory is told as above.
Notice NoticeOfUnopenedArchive(const std::exception& failure);

// The description that the unexpected-error report gives a codec failure: the kind of its fault
// (out of range, an overflow, too little memory), its step being the report's name line.
std::u16string DescribeCodecFailure(const ls11::Failure& failure);
