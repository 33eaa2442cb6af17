#include "codec/Ls11Failure.h"

namespace ls11 {

void Fail(FailureKind kind, Step step) {
    throw Failure(kind, step);
}

}  // namespace ls11
