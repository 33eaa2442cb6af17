#pragma once

// The name of the procedure entered most recently, set by every procedure as its first step
// and never restored; the name line of the unexpected-error report. Always a string literal.
extern const char* gProcName;
