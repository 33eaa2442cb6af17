/*
 * Builds, throws and describes the program's failures. The Raise functions and RefuseInput turn a
 * kind or text into a thrown exception, and DescribeFailure turns a caught one back into text.
 */
#include "common/Failure.h"

#include <new>

#include "common/Utf8.h"

// utf8_ is converted from description_, not from the moved-from parameter, so description_ must
// stay declared before utf8_.
Failure::Failure(FailureKind kind, std::u16string description)
    : kind_(kind), description_(std::move(description)), utf8_(ToUtf8(description_)) {}

std::u16string DescriptionOf(FailureKind kind) {
    switch (kind) {
        case FailureKind::OutOfRange:
            return u"インデックスが有効範囲にありません。";
        case FailureKind::Overflow:
            return u"オーバーフローしました。";
        case FailureKind::OutOfMemory:
            return u"メモリが不足しています。";
        case FailureKind::FileAccess:
            break;
    }
    return {};
}

void RaiseOutOfRange() {
    throw Failure(FailureKind::OutOfRange, DescriptionOf(FailureKind::OutOfRange));
}

void RaiseOverflow() {
    throw Failure(FailureKind::Overflow, DescriptionOf(FailureKind::Overflow));
}

void RaiseFileFailure(std::u16string_view description) {
    throw Failure(FailureKind::FileAccess, std::u16string(description));
}

void RefuseInput(std::u16string_view place, std::u16string_view reason) {
    throw InputRefused(std::u16string(place), std::u16string(reason));
}

std::u16string DescribeFailure(const std::exception& failure) {
    // Types with their own text come first, because what() of an InputRefused is a fixed phrase
    // without place or reason.
    if (auto known = dynamic_cast<const Failure*>(&failure)) return known->description();
    if (auto refused = dynamic_cast<const InputRefused*>(&failure)) return refused->message();
    if (dynamic_cast<const std::bad_alloc*>(&failure))
        return DescriptionOf(FailureKind::OutOfMemory);
    return DecodeUtf8Replacing(failure.what());
}
