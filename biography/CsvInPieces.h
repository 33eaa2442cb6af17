#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

#include "common/Csv.h"

// A large CSV file of UTF-8 read on several threads: its bytes are cut into pieces after line
// ends outside quotes, and each piece is decoded and read on its own.
struct CsvPieces {
    std::vector<QString> texts;  // the pieces' texts, to which the rows' fields refer
    std::vector<CsvRow> rows;    // every row of the file, in file order
};

// The rows of bytes that are strict UTF-8 (DecodeUtf8) and well-formed comma-separated values,
// exactly as one CsvReader over their whole text reads them; nullopt for any other bytes, which
// are then to be read in one piece, so that their fault is found and named as that reading
// finds it. A piece takes pieceSize bytes and the rest of the row they end in.
std::optional<CsvPieces> ReadCsvInPieces(QByteArrayView bytes, qsizetype pieceSize);
// The same in pieces of a size that keeps the machine's threads busy.
std::optional<CsvPieces> ReadCsvInPieces(QByteArrayView bytes);
