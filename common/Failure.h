#pragma once

#include <QString>
#include <exception>
#include <string>

// A failure raised by an operation. It travels up the callers until a procedure in catch mode
// handles it; no procedure returns an error code.
enum class FailureKind {
    OutOfRange,   // an index outside an array's bounds
    Overflow,     // an arithmetic overflow
    FileAccess,   // a file that cannot be opened, read, written or deleted
    OutOfMemory,  // an allocation that failed
};

class Failure : public std::exception {
public:
    Failure(FailureKind kind, QString description);

    FailureKind kind() const { return kind_; }
    // A short Japanese text naming what went wrong; the second line of the report.
    const QString& description() const { return description_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    FailureKind kind_;
    QString description_;
    std::string utf8_;
};

// The fixed description of a failure of this kind; empty for a file failure, whose description
// names the file.
QString DescriptionOf(FailureKind kind);

[[noreturn]] void RaiseOutOfRange();
[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseFileFailure(const QString& description);

// The description of any exception that reaches a handler: a Failure's own, or the
// out-of-memory text for std::bad_alloc.
QString DescribeFailure(const std::exception& failure);

// Thrown after a catch-mode handler has already shown its report, when the program goes on
// instead of ending: the caller only has to stop what it was doing.
class FailureReported : public std::exception {
public:
    const char* what() const noexcept override { return "failure already reported"; }
};
