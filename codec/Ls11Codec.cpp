/*
 * Runs the container codec and rethrows Failure and std::bad_alloc as CodecFailure; other
 * exceptions pass through unchanged.
 */
#include "codec/Ls11Codec.h"

#include <new>

#include "codec/Ls11Decoder.h"
#include "codec/Ls11Encoder.h"

namespace {
template <typename Operation>
auto Unreported(Operation operation) {
    // Passed by reference, so the handlers see the name set last; CodecFailure keeps only the
    // pointer, so the text must outlive the throw.
    const char* procName = "";
    try {
        return operation(procName);
    } catch (const Failure& failure) {
        throw CodecFailure(failure, procName);
    } catch (const std::bad_alloc& failure) {
        throw CodecFailure(Failure(FailureKind::OutOfMemory, DescribeFailure(failure)), procName);
    }
}
}  // namespace

EntryList DecodeLs11OrThrow(const Bytes& container) {
    return Unreported([&](const char*& procName) { return DecodeContainer(container, procName); });
}

Bytes EncodeLs11OrThrow(const EntryList& entries) {
    return Unreported([&](const char*& procName) { return EncodeContainer(entries, procName); });
}
