#include "common/Failure.h"

#include <new>

Failure::Failure(FailureKind kind, QString description)
    : kind_(kind), description_(std::move(description)), utf8_(description_.toStdString()) {}

void RaiseOutOfRange() {
    throw Failure(FailureKind::OutOfRange, QStringLiteral("インデックスが有効範囲にありません。"));
}

void RaiseOverflow() {
    throw Failure(FailureKind::Overflow, QStringLiteral("オーバーフローしました。"));
}

void RaiseFileFailure(const QString& description) {
    throw Failure(FailureKind::FileAccess, description);
}

QString DescribeFailure(const std::exception& failure) {
    if (auto known = dynamic_cast<const Failure*>(&failure)) return known->description();
    if (dynamic_cast<const std::bad_alloc*>(&failure))
        return QStringLiteral("メモリが不足しています。");
    return QString::fromUtf8(failure.what());
}
