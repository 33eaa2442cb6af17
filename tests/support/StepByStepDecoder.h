#pragma once

#include <string>

#include "codec/Bytes.h"
#include "codec/EntryList.h"
#include "codec/Ls11Failure.h"

// A container decoded the slow way, as the decoding is laid down operation by operation: the
// dictionary and the entry table read byte by byte, each entry's bits taken one at a time from
// the current byte (a prefix, then its value bits, both carrying over to the next byte), tokens
// applied in order, an unfinished token dropped, the indices mapped through the dictionary and
// cut or padded with 0x00. Every operation notes its name when it is entered, and a failure
// names the one entered last. It is the oracle that the codec's own decoder is compared with,
// and shares none of its code.
//
// Only the first UnpackedSize indices of an entry are kept (no later one can reach them), so
// that a copy of any length costs no more memory than the entry claims.
struct StepByStepOutcome {
    bool decoded = false;
    EntryList entries;    // when decoded
    ls11::Fault fault{};  // otherwise: what went wrong
    std::string step;     // and the operation entered last
};

StepByStepOutcome StepByStepDecode(const Bytes& container);

// The codec's own decoder, told in the same terms.
StepByStepOutcome ProductDecode(const Bytes& container);
