/*
 * Holds the program's one editor session and the globals through which other code reaches its
 * archive, the codec and the selection.
 */
#include "biography/desktop/ModTorva.h"

#include "common/Failure.h"

namespace {
EditorSession session;
}  // namespace

EditorSession& TheSession() {
    return session;
}

// Bound once, to members of the session's archive. The session is defined above and so constructed
// first, and its close() assigns the archive in place, which keeps these references good.
Bytes& gHeadEntry = session.archive().headEntry;
std::vector<RetBlock>& gRetBlocks = session.archive().blocks;
std::unique_ptr<clsLS11> gCodec;
std::int32_t gCurIndex = 0;
std::int32_t gCurBlock = 0;
std::int32_t gCurSlot = 0;

RetRecord& SelectedRecord() {
    if (gCurBlock < 1 || static_cast<std::size_t>(gCurBlock) > gRetBlocks.size() || gCurSlot < 0 ||
        gCurSlot >= kSlotsPerBlock)
        RaiseOutOfRange();
    return gRetBlocks[static_cast<std::size_t>(gCurBlock - 1)]
        .Records[static_cast<std::size_t>(gCurSlot)];
}

void SelectIndex(std::int32_t index) {
    gCurIndex = index;
    gCurBlock = BlockOfLine(index);
    gCurSlot = SlotOfLine(index);
    session.select(index);
}

void ResetModuleState() {
    session.close();
    gCodec.reset();
    gCurIndex = 0;
    gCurBlock = 0;
    gCurSlot = 0;
}
