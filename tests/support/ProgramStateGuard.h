#pragma once

#include <QString>

class Platform;

// The program's global state, fresh for as long as the guard lives: the archive, the codec
// object, the selection, gProcName, the editor's hold on its archive, the save hooks and the file
// the console messages name are reset when it is made and again when it goes (also when a test
// fails half-way); the platform installed when it was made is installed again when it goes. The
// program directory points at programDirectory meanwhile (empty: the executable's own).
class ProgramStateGuard {
public:
    explicit ProgramStateGuard(const QString& programDirectory = QString());
    ~ProgramStateGuard();
    ProgramStateGuard(const ProgramStateGuard&) = delete;
    ProgramStateGuard& operator=(const ProgramStateGuard&) = delete;

private:
    Platform* platform_;
};
