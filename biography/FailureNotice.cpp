/*
 * Turns a caught exception into the title, text and icon of a notice by testing its dynamic type,
 * the first match deciding. Failures of an archive being opened have a chain of their own, which
 * hands lack of memory and whatever it does not recognise to the general one.
 */
#include "biography/FailureNotice.h"

#include <new>

#include "biography/ArchiveBytes.h"
#include "biography/BlockLayout.h"
#include "biography/EditorMessages.h"
#include "biography/UndecodableArchive.h"
#include "codec/Ls11Failure.h"
#include "common/Failure.h"
#include "common/MessageIcons.h"

namespace {

// Lack of memory can arrive as three unrelated-looking exceptions: the standard one, a codec fault
// or a Failure of that kind.
bool IsLackOfMemory(const std::exception& failure) {
    if (dynamic_cast<const std::bad_alloc*>(&failure)) return true;
    if (const auto* codec = dynamic_cast<const ls11::Failure*>(&failure))
        return codec->fault() == ls11::Fault::OutOfMemory;
    const auto* known = dynamic_cast<const Failure*>(&failure);
    return known && known->kind() == FailureKind::OutOfMemory;
}

// Null for a Failure of another kind too, so callers can test and use the result in one condition.
// The pointer refers to the caller's exception and lives no longer than it.
const Failure* FileFailure(const std::exception& failure) {
    const auto* known = dynamic_cast<const Failure*>(&failure);
    return known && known->kind() == FailureKind::FileAccess ? known : nullptr;
}

FailureKind KindOf(const ls11::Failure& failure) {
    switch (failure.fault()) {
        case ls11::Fault::OutOfRange:
            return FailureKind::OutOfRange;
        case ls11::Fault::Overflow:
            return FailureKind::Overflow;
        case ls11::Fault::OutOfMemory:
            // Leaves the switch for the shared return below, which also gives a result for a value
            // outside the enumeration.
            break;
    }
    return FailureKind::OutOfMemory;
}

Notice NoArchive(std::u16string_view reason) {
    return {std::u16string(kInputErrorTitle), NotAnArchiveMessage(reason), kIconCritical};
}

}  // namespace

Notice NoticeOfFailure(const std::exception& failure) {
    if (const auto* tooLong = dynamic_cast<const BlockTooLong*>(&failure))
        return {std::u16string(kInputErrorTitle), tooLong->message(), kIconExclamation};
    if (const auto* refusal = dynamic_cast<const InputRefused*>(&failure))
        return {std::u16string(kInputErrorTitle), refusal->message(), kIconExclamation};
    // Described through a fresh bad_alloc, so that every form of this failure reads the same,
    // whatever text it carries.
    if (IsLackOfMemory(failure))
        return {std::u16string(kProcessErrorTitle), DescribeFailure(std::bad_alloc()),
                kIconCritical};
    if (const Failure* file = FileFailure(failure))
        return {std::u16string(kProcessErrorTitle), file->description(), kIconCritical};
    return {std::u16string(kProcessErrorTitle), DescribeFailure(failure), kIconExclamation};
}

Notice NoticeOfUnopenedArchive(const std::exception& failure) {
    // Must come before the codec test below, or a codec that ran out of memory would be reported
    // as an archive that does not decode.
    if (IsLackOfMemory(failure)) return NoticeOfFailure(failure);
    if (const auto* refusal = dynamic_cast<const InputRefused*>(&failure))
        return {std::u16string(kInputErrorTitle),
                std::u16string(kInvalidInputFile) + u"\r\n" + refusal->message(), kIconCritical};
    if (dynamic_cast<const NoBlockInArchive*>(&failure)) return NoArchive(kNoBlockInArchive);
    if (const auto* codec = dynamic_cast<const ls11::Failure*>(&failure))
        return {std::u16string(kInputErrorTitle), UndecodableArchiveMessage(*codec), kIconCritical};
    // The file's description becomes the reason placed before the request for an archive, whereas
    // the general notice shows it alone.
    if (const Failure* file = FileFailure(failure)) return NoArchive(file->description());
    return NoticeOfFailure(failure);
}

std::u16string DescribeCodecFailure(const ls11::Failure& failure) {
    return DescriptionOf(KindOf(failure));
}
