/*
 * Moves whole files between disk and Bytes for tests; a file that does not open is left unwritten
 * on writing and comes back as empty Bytes on reading.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include "common/Bytes.h"

// A test's files written and read whole.

inline void WriteBytes(const QString& path, const Bytes& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

inline Bytes ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray all = file.readAll();
    return Bytes(all.begin(), all.end());
}
