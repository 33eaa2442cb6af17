/*
 * Checks the optional block count, then makes the archive in memory and saves it. A bad count
 * returns 2 before anything is written.
 */
#include "biography/SampleArchive.h"
#include "common/MessageTitles.h"
#include "common/desktop/ConsolePlatform.h"
#include "common/desktop/FileIo.h"
#include "common/desktop/MessageBox.h"
#include "common/desktop/QtText.h"
#include "tools/ArchiveVerbs.h"
#include "tools/VerbOutput.h"

// Writes an archive of made-up records: BLOCKS blocks of 50, 3 unless given.
int RunSample(const QStringList& operands, const QStringList&) {
    constexpr int kMostBlocks = 200;
    int blocks = 3;
    if (operands.size() > 1) {
        bool isNumber = false;
        // For text that is no integer, or one too large for int, toInt clears isNumber and gives
        // 0; so "abc" and "3.5" are refused just as "0" and "201" are.
        blocks = operands[1].toInt(&isNumber);
        if (!isNumber || blocks < 1 || blocks > kMostBlocks) {
            GFnc_ShowMessage(QStringLiteral("ブロック数は 1 から %1 までの整数で指定してください。")
                                 .arg(kMostBlocks),
                             kIconExclamation, ToQString(kInputErrorTitle));
            return 2;
        }
    }
    const ConcernedFile concerned(operands[0]);
    GSub_SaveFile(MakeSampleArchive(blocks), operands[0], false);
    PrintSavedBlocks(static_cast<std::size_t>(blocks), operands[0]);
    return 0;
}
