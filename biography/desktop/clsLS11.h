#pragma once

#include <functional>

#include "codec/Bytes.h"
#include "codec/EntryList.h"
#include "codec/Ls11Failure.h"

// The LS11 container codec as the program uses it: one object lives for the whole run. It
// runs the codec library and turns its failures into the unexpected-error report.
class clsLS11 {
public:
    clsLS11();

    // Decodes a whole container into its entries. Entries that claim more in all than this
    // process can be given now (AvailableMemory) fail as an allocation does, before any memory is
    // given to them. Catch mode: any failure shows the unexpected-error report with ProcName() as
    // its name line and ends the program at once, except that a container that does not decode
    // for any fault but the lack of memory is handed to undecodable with its failure when one
    // is given, which ends the program its own way.
    EntryList DecodeLS11(const Bytes& container,
                         const std::function<void(const ls11::Failure&)>& undecodable = nullptr);

    // Encodes entries (at least one, none empty) into a literal-only container. Catch mode: a
    // failure shows the unexpected-error report with ProcName() as its name line, then throws
    // FailureReported so that the caller keeps the user's data.
    Bytes EncodeLS11(const EntryList& entries);

    // The name of the codec's step most recently entered: the step that failed, or after a
    // success the last step of that operation.
    const char* ProcName() const { return procName_; }

private:
    const char* procName_;
};
