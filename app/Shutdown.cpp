/*
 * Empties the global archive state; swapping with temporaries frees storage that clear() may keep.
 */
#include "app/Shutdown.h"

#include "biography/desktop/ModTorva.h"
#include "common/ProcName.h"

void GSub_End() {
    gProcName = "GSub_End";
    gCodec.reset();
    Bytes().swap(gHeadEntry);
    std::vector<RetBlock>().swap(gRetBlocks);
    TheSession().close();
}
