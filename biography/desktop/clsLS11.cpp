/*
 * Runs the codec library and turns its exceptions into the error report. The two directions fail
 * differently: decoding ends the process, while encoding throws once the report is shown, so that
 * its caller can go on.
 */
#include "biography/desktop/clsLS11.h"

#include <exception>

#include "biography/FailureNotice.h"
#include "codec/Ls11Decoder.h"
#include "codec/Ls11Encoder.h"
#include "codec/Ls11Failure.h"
#include "common/Failure.h"
#include "common/ProcName.h"
#include "common/desktop/AvailableMemory.h"
#include "common/desktop/Platform.h"
#include "common/desktop/QtText.h"
#include "common/desktop/UnexpectedError.h"

namespace {

// Shows the report of a failure; a codec failure's step becomes the name line.
void Report(const std::exception& failure, const char*& procName) {
    // procName refers to the object's own member, so ProcName() gives the failed step afterwards.
    // A failure from outside the codec carries no step and is shown under the name already there.
    if (auto codecFailure = dynamic_cast<const ls11::Failure*>(&failure)) {
        procName = ls11::StepName(codecFailure->step());
        ShowUnexpectedError(ToQString(DescribeCodecFailure(*codecFailure)), procName);
    } else {
        ShowUnexpectedError(ToQString(DescribeFailure(failure)), procName);
    }
}

}  // namespace

clsLS11::clsLS11() : procName_(ls11::StepName(ls11::Step::InitEncWeyl)) {}

EntryList clsLS11::DecodeLS11(const Bytes& container,
                              const std::function<void(const ls11::Failure&)>& undecodable) {
    try {
        EntryList entries = ls11::Decode(container, {.memoryLimit = AvailableMemory()});
        procName_ = ls11::StepName(ls11::Step::DecodeDictVal);
        // The entry table's values are read as GFnc_GetDword reads them, and gProcName is left
        // as that helper leaves it.
        gProcName = "GFnc_GetDword";
        return entries;
    } catch (const ls11::Failure& failure) {
        // Lack of memory says nothing about the container, so it goes straight to the report.
        // Should undecodable return, the report follows and the program still ends.
        if (undecodable && failure.fault() != ls11::Fault::OutOfMemory) undecodable(failure);
        Report(failure, procName_);
    } catch (const std::exception& failure) {
        Report(failure, procName_);
    }
    // Reached only after a failure, since success returns inside the try. There is no value to
    // give back here, so this call must not return.
    EndProgramAtOnce();
}

Bytes clsLS11::EncodeLS11(const EntryList& entries) {
    try {
        Bytes container = ls11::Encode(entries);
        procName_ = ls11::StepName(ls11::Step::CombineEncodeVal);
        return container;
    } catch (const std::exception& failure) {
        Report(failure, procName_);
    }
    throw FailureReported();
}
