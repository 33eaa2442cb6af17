#include "biography/table/Csv.h"

#include <gtest/gtest.h>

#include <array>

#include "common/Failure.h"
#include "common/QtText.h"

namespace {

std::string TestName(const char16_t* name) {
    return QString::fromUtf16(name).toStdString();
}

// Every row, its fields copied out of the text.
std::vector<CsvRow> ReadAll(const QString& text) {
    CsvReader reader(text);
    std::vector<CsvRow> rows;
    while (std::optional<CsvRow> row = reader.next()) {
        for (QString& field : row->fields) field = QString(field.constData(), field.size());
        rows.push_back(std::move(*row));
    }
    return rows;
}

// A row as read, but for its place among the rows, which is its index from 1.
struct ReadRow {
    int line;
    QStringList fields;
};

struct ReadCase {
    const char16_t* name;
    const char16_t* text;
    std::vector<ReadRow> rows;
};

// clang-format off
const std::array<ReadCase, 12> kReadCases{{
    {u"CrLfRows",           u"a,b\r\nc,d\r\n",              {{1, {"a", "b"}}, {2, {"c", "d"}}}},
    {u"LfRows",             u"a,b\nc,d\n",                  {{1, {"a", "b"}}, {2, {"c", "d"}}}},
    {u"NoFinalLineEnd",     u"a,b\r\nc,d",                  {{1, {"a", "b"}}, {2, {"c", "d"}}}},
    {u"EmptyCells",         u",\r\n,x,",                    {{1, {"", ""}}, {2, {"", "x", ""}}}},
    {u"EmptyLineIsOneCell", u"a\r\n\r\nb\r\n",              {{1, {"a"}}, {2, {""}}, {3, {"b"}}}},
    {u"QuotedComma",        u"\"a,b\",c\r\n",               {{1, {"a,b", "c"}}}},
    {u"DoubledQuotes",      u"\"say \"\"hi\"\"\",\"\"\r\n", {{1, {"say \"hi\"", ""}}}},
    {u"CrLfInsideCell",     u"\"one\r\ntwo\",x\r\ny\r\n",   {{1, {"one\r\ntwo", "x"}}, {3, {"y"}}}},
    {u"LfInsideLastCell",   u"x,\"a\nb\nc\"",               {{1, {"x", "a\nb\nc"}}}},
    {u"LoneCrInsideQuotes", u"\"a\rb\"\r\nc\r\n",           {{1, {"a\rb"}}, {2, {"c"}}}},
    {u"SpacesKept",         u" a , b\r\n",                  {{1, {" a ", " b"}}}},
    {u"Empty",              u"",                            {}},
}};
// clang-format on

class CsvReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(CsvReadTest, GivesEachRowWithItsFirstLine) {
    const ReadCase& c = GetParam();
    const std::vector<CsvRow> rows = ReadAll(QString::fromUtf16(c.text));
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
        ReadAll(QString::fromUtf16(c.text));
        FAIL() << "no error";
    } catch (const InputRefused& refusal) {
        EXPECT_EQ(ToQString(refusal.message()), QString::fromUtf16(c.message));
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, CsvSyntaxErrorTest, testing::ValuesIn(kSyntaxErrorCases),
                         [](const auto& test) { return TestName(test.param.name); });

TEST(CsvReader, NamesAMalformedFieldByItsHeaderOnceGiven) {
    CsvReader reader(u"a,b\r\nx,\"y\r\n");
    reader.nameFields(reader.next()->fields);
    try {
        reader.next();
        FAIL() << "no error";
    } catch (const InputRefused& refusal) {
        EXPECT_EQ(ToQString(refusal.message()),
                  QStringLiteral("2 行目、列「b」: 引用符 \" が閉じられていません。"));
    }
}

TEST(CsvWrite, QuotesOnlyTheFieldsThatNeedIt) {
    QString out;
    AppendCsvRow({"plain", "a,b", "say \"hi\"", "one\ntwo", "cr\rhere", ""}, out);
    AppendCsvRow({"番号"}, out);
    EXPECT_EQ(out, QStringLiteral("plain,\"a,b\",\"say \"\"hi\"\"\",\"one\ntwo\",\"cr\rhere\",\r\n"
                                  "番号\r\n"));
}

TEST(CsvWrite, WhatItWritesReadsBackAsTheSameFields) {
    const QStringList fields{"", "\"", ",", "\r\n", "\n\n", "a\"b,c\r\nd", "  x  "};
    QString out;
    AppendCsvRow(fields, out);
    AppendCsvRow(fields, out);
    const std::vector<CsvRow> rows = ReadAll(out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].fields, fields);
    EXPECT_EQ(rows[1].fields, fields);
    EXPECT_EQ(rows[1].line, 6);  // four line breaks inside the first row
}

}  // namespace
