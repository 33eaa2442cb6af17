#pragma once

#include <QIODevice>
#include <functional>

// How GSub_SaveFile writes the bytes into its temporary file; a test may replace it to make the
// write fail part-way. It returns the number of bytes written, or -1, as QIODevice::write does.
using SaveWriter = std::function<qint64(QIODevice& file, const char* data, qint64 size)>;

// Replaces the writer; an empty function restores the plain QIODevice::write.
void SetSaveWriterForTesting(SaveWriter writer);
