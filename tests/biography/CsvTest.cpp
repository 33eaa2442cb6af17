/*
 * Checks the CSV reader and writer separately and then against each other. The reader is pulled
 * row by row with next() until it returns nothing, and malformed text ends the reading with an
 * InputRefused whose message gives the place. Places are counted in two ways, by line of the text
 * and by row, which drift apart once a quoted cell holds a line break.
 */
#include "biography/table/Csv.h"

#include <gtest/gtest.h>

#include <array>

#include "tests/biography/TableTestText.h"

namespace {

using Fields = std::vector<std::u16string>;

// A row as read, its fields copied out of the reader.
struct ReadRow {
    int line = 0;
    int row = 0;
    Fields fields;
};

// Reads to the end of the text. An InputRefused from next() passes straight through to the caller,
// and the rows read before it are lost.
std::vector<ReadRow> ReadAll(std::u16string_view text) {
    CsvReader reader(text);
    std::vector<ReadRow> rows;
    while (const std::optional<CsvRow> row = reader.next())
        rows.push_back({row->line, row->row, {row->fields.begin(), row->fields.end()}});
    return rows;
}

// The rows expected, but for their places among the rows, which are their indices from 1.
struct ExpectedRow {
    int line;
    Fields fields;
};

// An empty line counts as a row of one empty cell, whereas an empty text has no row. A line end
// after the last row adds none.
struct ReadCase {
    const char16_t* name;
    const char16_t* text;
    std::vector<ExpectedRow> rows;
};

// clang-format off
const std::array<ReadCase, 12> kReadCases{{
    {u"CrLfRows",           u"a,b\r\nc,d\r\n",              {{1, {u"a", u"b"}}, {2, {u"c", u"d"}}}},
    {u"LfRows",             u"a,b\nc,d\n",                  {{1, {u"a", u"b"}}, {2, {u"c", u"d"}}}},
    {u"NoFinalLineEnd",     u"a,b\r\nc,d",                  {{1, {u"a", u"b"}}, {2, {u"c", u"d"}}}},
    {u"EmptyCells",         u",\r\n,x,",                    {{1, {u"", u""}}, {2, {u"", u"x", u""}}}},
    {u"EmptyLineIsOneCell", u"a\r\n\r\nb\r\n",              {{1, {u"a"}}, {2, {u""}}, {3, {u"b"}}}},
    {u"QuotedComma",        u"\"a,b\",c\r\n",               {{1, {u"a,b", u"c"}}}},
    {u"DoubledQuotes",      u"\"say \"\"hi\"\"\",\"\"\r\n", {{1, {u"say \"hi\"", u""}}}},
    {u"CrLfInsideCell",     u"\"one\r\ntwo\",x\r\ny\r\n",   {{1, {u"one\r\ntwo", u"x"}}, {3, {u"y"}}}},
    {u"LfInsideLastCell",   u"x,\"a\nb\nc\"",               {{1, {u"x", u"a\nb\nc"}}}},
    {u"LoneCrInsideQuotes", u"\"a\rb\"\r\nc\r\n",           {{1, {u"a\rb"}}, {2, {u"c"}}}},
    {u"SpacesKept",         u" a , b\r\n",                  {{1, {u" a ", u" b"}}}},
    {u"Empty",              u"",                            {}},
}};
// clang-format on

class CsvReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(CsvReadTest, GivesEachRowWithItsFirstLine) {
    const ReadCase& c = GetParam();
    const std::vector<ReadRow> rows = ReadAll(c.text);
    // Fatal on a mismatch, since the loop indexes both lists by the same k.
    ASSERT_EQ(rows.size(), c.rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k].line, c.rows[k].line) << "row " << k;
        EXPECT_EQ(rows[k].row, static_cast<int>(k) + 1) << "row " << k;
        EXPECT_EQ(rows[k].fields, c.rows[k].fields) << "row " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, CsvReadTest, testing::ValuesIn(kReadCases),
                         [](const auto& test) { return TestName(test.param.name); });

struct SyntaxErrorCase {
    const char16_t* name;
    const char16_t* text;
    const char16_t* message;
};

// clang-format off
const std::array<SyntaxErrorCase, 6> kSyntaxErrorCases{{
    {u"UnclosedQuote",    u"a\r\nb,\"open\r\nmore\r\n", u"2 行目、2 列目: 引用符 \" が閉じられていません。"},
    {u"TextAfterQuote",   u"\"a\"b,c\r\n",              u"1 行目、1 列目: 閉じる引用符 \" の後に文字があります。"},
    {u"SpaceAfterQuote",  u"x\r\n\"a\" ,c\r\n",         u"2 行目、1 列目: 閉じる引用符 \" の後に文字があります。"},
    {u"QuoteInsideField", u"a,b\"c\r\n",                u"1 行目、2 列目: 引用符で囲まれていないセルに引用符 \" があります。"},
    {u"QuoteAfterSpace",  u"a, \"b\"\r\n",              u"1 行目、2 列目: 引用符で囲まれていないセルに引用符 \" があります。"},
    {u"LoneCr",           u"a,b\rc,d\r\n",              u"1 行目、2 列目: 引用符で囲まれていないセルに CR だけの改行があります。"},
}};
// clang-format on

class CsvSyntaxErrorTest : public testing::TestWithParam<SyntaxErrorCase> {};

TEST_P(CsvSyntaxErrorTest, NamesTheRowsFirstLineAndTheField) {
    const SyntaxErrorCase& c = GetParam();
    try {
        ReadAll(c.text);
        // FAIL() returns from the test instead of throwing, so the handler below sees nothing but
        // a refusal from the reader.
        FAIL() << "no error";
    } catch (const InputRefused& refusal) {
        EXPECT_EQ(Utf8Of(MessageOf(refusal)), Utf8Of(c.message));
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, CsvSyntaxErrorTest, testing::ValuesIn(kSyntaxErrorCases),
                         [](const auto& test) { return TestName(test.param.name); });

TEST(CsvReader, NamesAMalformedFieldByItsHeaderOnceGiven) {
    CsvReader reader(u"a,b\r\nx,\"y\r\n");
    // The header has to be read before it can name the fields. From then on a message says 列「b」
    // where it would otherwise say 2 列目.
    reader.nameFields(reader.next()->fields);
    try {
        reader.next();
        FAIL() << "no error";
    } catch (const InputRefused& refusal) {
        EXPECT_EQ(Utf8Of(MessageOf(refusal)), "2 行目、列「b」: 引用符 \" が閉じられていません。");
    }
}

// A comma, a quote, LF or a lone CR brings quotes around a field. An empty field stays bare, which
// is why the first row ends in a comma before its CR LF.
TEST(CsvWrite, QuotesOnlyTheFieldsThatNeedIt) {
    std::u16string out;
    AppendCsvRow({u"plain", u"a,b", u"say \"hi\"", u"one\ntwo", u"cr\rhere", u""}, out);
    AppendCsvRow({u"番号"}, out);
    EXPECT_EQ(out,
              u"plain,\"a,b\",\"say \"\"hi\"\"\",\"one\ntwo\",\"cr\rhere\",\r\n"
              u"番号\r\n");
}

TEST(CsvWrite, WhatItWritesReadsBackAsTheSameFields) {
    // These fields hold what could be mistaken for structure: a lone quote, a separator, line
    // breaks, outer spaces and an empty first cell. The views point to literals, so they stay
    // valid throughout.
    const std::vector<std::u16string_view> fields{u"",     u"\"",          u",",    u"\r\n",
                                                  u"\n\n", u"a\"b,c\r\nd", u"  x  "};
    std::u16string out;
    AppendCsvRow(fields, out);
    // The second copy shows that the first row ended where it should and that lines are counted
    // across its quoted breaks.
    AppendCsvRow(fields, out);
    const std::vector<ReadRow> rows = ReadAll(out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].fields, Fields(fields.begin(), fields.end()));
    EXPECT_EQ(rows[1].fields, Fields(fields.begin(), fields.end()));
    EXPECT_EQ(rows[1].line, 6);  // four line breaks inside the first row
}

}  // namespace
