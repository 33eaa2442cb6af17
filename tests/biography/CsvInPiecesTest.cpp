/*
 * Checks that reading CSV bytes in pieces gives the same rows, or the same failure, as one pass
 * over the whole text. No expected rows are written down: each case is first decoded and run
 * through a single CsvReader, and that result is the reference. ReadCsvInPieces then reads the
 * same bytes once for each piece size, and its rows are compared with the reference by line number
 * and fields.
 */
#include "biography/CsvInPieces.h"

#include <gtest/gtest.h>

#include <array>

#include "common/Utf8.h"

namespace {

struct PiecesCase {
    const char* name;
    QByteArray bytes;
};

// clang-format off
const std::array<PiecesCase, 13> kPiecesCases{{
    {"Plain",                "a,b\r\nc,d\r\n"},
    {"LfRowEnds",            "a,b\nc,d\n"},
    {"NoFinalLineEnd",       "a,b\r\nc,d"},
    {"LineBreaksInQuotes",   "\"x\ny\",\"p,q\"\r\n1,\"\r\n\n\"\r\n2,3\r\n"},
    {"DoubledQuotes",        "\"a\"\"b\"\"\",\"\"\"\"\n\"\"\"\n\"\"\",c\r\n"},
    {"Japanese",             "武将,列伝\r\n\"一\n二\",三\r\n四,\"五,\n六\"\r\n"},
    {"EmptyLines",           "a\r\n\r\n\r\nb\r\n\r\n"},
    {"Empty",                ""},
    {"UnclosedQuote",        "a,b\r\nc,\"d\ne\r\nf,g\r\n"},
    {"QuoteInUnquotedField", "a,b\r\nc\"d,\"e\nf\"\r\ng,h\r\n"},
    {"TextAfterClosingQuote","a,\"b\"c\r\nd,\"e\nf\"\r\n"},
    {"LoneCarriageReturn",   "a,b\r\nc\rd\r\ne,f\r\n"},
    {"NotUtf8",              "a,\"\x95\x90\n\x8f\xab\"\r\nb,\x82\xa0\r\n"},
}};
// clang-format on

class CsvInPiecesTest : public testing::TestWithParam<PiecesCase> {};

// Every way of cutting the bytes gives the rows that one reader over the whole text gives, or
// nullopt where that reader or the decoding fails.
TEST_P(CsvInPiecesTest, ReadsAsOneReaderOverTheWholeText) {
    const QByteArray& bytes = GetParam().bytes;
    // Stays empty when reading must fail, which differs from holding an empty vector: text without
    // rows is a success.
    std::optional<std::vector<CsvRow>> whole;
    const std::optional<QString> text = DecodeUtf8(bytes);
    if (text) {
        try {
            CsvReader reader(*text);
            whole.emplace();
            while (std::optional<CsvRow> row = reader.next()) whole->push_back(*row);
        } catch (const CsvSyntaxError&) {
            // Drops the rows read before the error too, since a malformed file must give no rows
            // at all.
            whole.reset();
        }
    }
    // Size 1 splits each CR LF pair and each multi-byte character; the last size exceeds the
    // input, and the + 1 gives empty input one round.
    for (qsizetype pieceSize = 1; pieceSize <= bytes.size() + 1; ++pieceSize) {
        SCOPED_TRACE(pieceSize);
        const std::optional<CsvPieces> pieces = ReadCsvInPieces(bytes, pieceSize);
        ASSERT_EQ(pieces.has_value(), whole.has_value());
        if (!whole) continue;
        ASSERT_EQ(pieces->rows.size(), whole->size());
        for (std::size_t k = 0; k < whole->size(); ++k) {
            EXPECT_EQ(pieces->rows[k].line, (*whole)[k].line) << "row " << k;
            EXPECT_EQ(pieces->rows[k].fields, (*whole)[k].fields) << "row " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, CsvInPiecesTest, testing::ValuesIn(kPiecesCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
