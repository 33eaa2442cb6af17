#pragma once

#include "codec/EntryList.h"
#include "common/Bytes.h"
#include "common/Failure.h"

// A decode or encode failure together with the name of the codec operation entered last, which
// is the name line of its report.
class CodecFailure : public Failure {
public:
    CodecFailure(const Failure& failure, const char* nameLine)
        : Failure(failure), nameLine_(nameLine) {}
    const char* nameLine() const { return nameLine_; }

private:
    const char* nameLine_;
};

// The codec without its reports, for tools, benchmarks and fuzzing. Both throw CodecFailure
// (an allocation that fails becomes one with the out-of-memory description).
EntryList DecodeLs11OrThrow(const Bytes& container);
Bytes EncodeLs11OrThrow(const EntryList& entries);
