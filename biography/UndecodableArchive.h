#pragma once

#include <string>

#include "codec/Ls11Failure.h"

// What a person is told of a file given as an archive that does not decode, in plain words:
// that it cannot be read as an LS11 archive, where it broke (the entry and the records of its
// block, or the container's head), what was wrong there, the codec's step in parentheses, and
// that the file is damaged or no archive at all, and that its backups can bring it back. For
// example: 「LS11 のアーカイブとして読めません。エントリ 2 (番号 0050～0099 の記録のブロック)
// のデータの 符号が途中で壊れています (手順 Fnc_GetWeylVal)。…」
std::u16string UndecodableArchiveMessage(const ls11::Failure& failure);
