#include "biography/CsvInPieces.h"

#include <algorithm>
#include <cstring>

#include "codec/FanOut.h"
#include "common/Utf8.h"

// Why the pieces read as the whole does: a piece starts after an LF, which no UTF-8 sequence
// holds, so the pieces of valid UTF-8 decode to the pieces of its text. Where every quote of the
// bytes before a line end pairs up, a well-formed file has a row end there, so a reader that
// starts at a piece reads the rows that one reading of the whole reads from there. A fault in
// the file is found by the reader of the piece it lies in, since that reader starts where one
// reading of the whole does, and makes the whole reading in pieces fail.

namespace {

constexpr qsizetype kLeastPieceSize = 1 << 16;

struct Piece {
    QString text;
    std::vector<CsvRow> rows;
    int lineEnds = 0;
    bool readable = false;
};

// Quotes are few, so they are looked for rather than counted byte by byte.
qsizetype QuotesIn(QByteArrayView bytes) {
    qsizetype count = 0;
    for (const char* at = bytes.data(); const void* quote = std::memchr(at, '"', bytes.end() - at);
         ++count)
        at = static_cast<const char*>(quote) + 1;
    return count;
}

// Where each piece starts: at the first LF outside quotes after size bytes of the piece before.
std::vector<qsizetype> PieceStarts(QByteArrayView bytes, qsizetype size) {
    std::vector<qsizetype> starts{0};
    bool inQuotes = false;  // what the quotes before at say
    qsizetype at = 0;
    for (qsizetype cut; (cut = starts.back() + size) < bytes.size();) {
        inQuotes ^= QuotesIn(bytes.sliced(at, cut - at)) % 2 != 0;
        for (at = cut; at < bytes.size() && (inQuotes || bytes[at] != '\n'); ++at) {
            if (bytes[at] == '"') inQuotes = !inQuotes;
        }
        if (++at >= bytes.size()) break;
        starts.push_back(at);
    }
    return starts;
}

Piece ReadPiece(QByteArrayView bytes) {
    Piece piece;
    std::optional<QString> text = DecodeUtf8(bytes);
    if (!text) return piece;
    piece.text = *std::move(text);
    piece.lineEnds = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
    try {
        CsvReader reader(piece.text);
        while (std::optional<CsvRow> row = reader.next()) piece.rows.push_back(*std::move(row));
    } catch (const CsvSyntaxError&) {
        return piece;
    }
    piece.readable = true;
    return piece;
}

}  // namespace

std::optional<CsvPieces> ReadCsvInPieces(QByteArrayView bytes) {
    const qsizetype pieces = ls11::HardwareThreads() * 2;
    return ReadCsvInPieces(bytes, std::max(kLeastPieceSize, bytes.size() / pieces + 1));
}

std::optional<CsvPieces> ReadCsvInPieces(QByteArrayView bytes, qsizetype pieceSize) {
    const std::vector<qsizetype> starts = PieceStarts(bytes, std::max<qsizetype>(pieceSize, 1));
    std::vector<Piece> pieces(starts.size());
    ls11::ForEachIndex(pieces.size(), ls11::HardwareThreads(), [&](std::size_t k) {
        const qsizetype end = k + 1 < starts.size() ? starts[k + 1] : bytes.size();
        pieces[k] = ReadPiece(bytes.sliced(starts[k], end - starts[k]));
    });
    if (!std::ranges::all_of(pieces, &Piece::readable)) return std::nullopt;

    CsvPieces whole;
    whole.texts.reserve(pieces.size());
    std::size_t rowCount = 0;
    for (const Piece& piece : pieces) rowCount += piece.rows.size();
    whole.rows.reserve(rowCount);
    int linesBefore = 0;
    for (Piece& piece : pieces) {
        for (CsvRow& row : piece.rows) {
            row.line += linesBefore;
            whole.rows.push_back(std::move(row));
        }
        linesBefore += piece.lineEnds;
        whole.texts.push_back(std::move(piece.text));
    }
    return whole;
}
