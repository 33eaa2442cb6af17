#pragma once

#include <memory>
#include <vector>

#include "biography/RetBlock.h"
#include "biography/desktop/clsLS11.h"
#include "biography/editor/EditorSession.h"
#include "common/Bytes.h"

// The editor session of the run, which holds the one loaded archive, the selection and the
// history of changes; the window drives it.
EditorSession& TheSession();

// The loaded archive, alive from the end of loading until shutdown: the session's. Block k of the
// archive (entry k of the container, k from 1) is gRetBlocks[k - 1].
extern Bytes& gHeadEntry;
extern std::vector<RetBlock>& gRetBlocks;

// The one codec object of the run: Main creates it before the archive is loaded (the
// command-line tool before its load or save) and GSub_End releases it. Loading and saving use
// it and never create one.
extern std::unique_ptr<clsLS11> gCodec;

// The selection: the line of the name list, its block (from 1) and slot (0 to 49), which the
// session's selection follows.
extern std::int32_t gCurIndex;
extern std::int32_t gCurBlock;
extern std::int32_t gCurSlot;

// The record that gCurBlock and gCurSlot name.
RetRecord& SelectedRecord();
// Sets gCurIndex, gCurBlock and gCurSlot from a line index, and selects it in the session.
void SelectIndex(std::int32_t index);

// Puts every variable above back as it is when the program starts: no archive (the session
// closed), no codec, the selection at 0.
void ResetModuleState();
