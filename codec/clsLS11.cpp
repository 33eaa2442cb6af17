/*
 * Passes both directions to the container functions and reports any std::exception under
 * procName_. After the report a failed decode ends the program, while a failed encode throws
 * FailureReported, so neither hands a partial result to its caller.
 */
#include "codec/clsLS11.h"

#include <exception>

#include "codec/Ls11Decoder.h"
#include "codec/Ls11Encoder.h"
#include "common/Failure.h"
#include "common/Platform.h"
#include "common/UnexpectedError.h"

clsLS11::clsLS11() {
    procName_ = "Sub_InitEncWeyl";
}

EntryList clsLS11::DecodeLS11(const Bytes& container) {
    try {
        return DecodeContainer(container, procName_);
    } catch (const std::exception& failure) {
        ShowUnexpectedError(DescribeFailure(failure), procName_);
    }
    EndProgramAtOnce();
}

Bytes clsLS11::EncodeLS11(const EntryList& entries) {
    try {
        return EncodeContainer(entries, procName_);
    } catch (const std::exception& failure) {
        ShowUnexpectedError(DescribeFailure(failure), procName_);
    }
    throw FailureReported();
}
