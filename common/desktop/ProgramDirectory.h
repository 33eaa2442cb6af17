#pragma once

#include <QString>

// The directory that holds the running executable, without a trailing separator (except "/").
// Tests and tools may point it elsewhere.
QString ProgramDirectory();
void SetProgramDirectory(const QString& directory);

// name inside the program directory, with exactly one separator between them.
QString PathInProgramDirectory(const QString& name);
