/*
 * Holds the program-wide procedure name, empty until first set.
 */
#include "common/ProcName.h"

const char* gProcName = "";
