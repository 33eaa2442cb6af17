#pragma once

#include <QString>

// The program's global state, fresh for as long as the guard lives: the archive, the codec
// object, the selection and gProcName are reset when it is made and again when it goes (also
// when a test fails half-way), and the program directory points at programDirectory meanwhile
// (empty: the executable's own).
class ProgramStateGuard {
public:
    explicit ProgramStateGuard(const QString& programDirectory = QString());
    ~ProgramStateGuard();
    ProgramStateGuard(const ProgramStateGuard&) = delete;
    ProgramStateGuard& operator=(const ProgramStateGuard&) = delete;
};
