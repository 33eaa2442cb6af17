/*
 * Turns a fault and its step into a thrown Failure.
 */
#include "codec/Ls11Failure.h"

namespace ls11 {

void Fail(Fault fault, Step step) {
    throw Failure(fault, step);
}

}  // namespace ls11
