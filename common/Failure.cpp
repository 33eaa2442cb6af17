#include "common/Failure.h"

#include <new>

Failure::Failure(FailureKind kind, QString description)
    : kind_(kind), description_(std::move(description)), utf8_(description_.toStdString()) {}

QString DescriptionOf(FailureKind kind) {
    switch (kind) {
        case FailureKind::OutOfRange:
            return QStringLiteral("インデックスが有効範囲にありません。");
        case FailureKind::Overflow:
            return QStringLiteral("オーバーフローしました。");
        case FailureKind::OutOfMemory:
            return QStringLiteral("メモリが不足しています。");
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

void RaiseFileFailure(const QString& description) {
    throw Failure(FailureKind::FileAccess, description);
}

void RefuseInput(const QString& place, const QString& reason) {
    throw InputRefused(place, reason);
}

QString DescribeFailure(const std::exception& failure) {
    if (auto known = dynamic_cast<const Failure*>(&failure)) return known->description();
    if (auto refused = dynamic_cast<const InputRefused*>(&failure)) return refused->message();
    if (dynamic_cast<const std::bad_alloc*>(&failure))
        return DescriptionOf(FailureKind::OutOfMemory);
    return QString::fromUtf8(failure.what());
}
