#pragma once

#include <QString>
#include <cstddef>

#include "biography/RetBlock.h"
#include "tools/ConsoleOutput.h"

// The one line of a verb that saved an archive of blocks to path.
inline QString SavedBlocksLine(std::size_t blocks, const QString& path) {
    return QStringLiteral("%1 ブロック (%2 件) を %3 に保存しました。")
        .arg(blocks)
        .arg(blocks * kSlotsPerBlock)
        .arg(path);
}

inline void PrintSavedBlocks(std::size_t blocks, const QString& path) {
    PrintLine(SavedBlocksLine(blocks, path));
}
