#pragma once

#include <string>

#include "codec/Ls11Decoder.h"
#include "codec/Ls11Failure.h"

// How a decode ended: "ok", or the fault and the step, as "range at Sub_PutDictVal".
inline std::string DecodeOutcome(const Bytes& container, const ls11::DecodeOptions& options = {}) {
    try {
        ls11::Decode(container, options);
        return "ok";
    } catch (const ls11::Failure& failure) {
        const char* faults[] = {"range", "overflow", "memory"};
        return std::string(faults[static_cast<int>(failure.fault())]) + " at " +
               ls11::StepName(failure.step());
    }
}
