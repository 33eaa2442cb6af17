/*
 * Checks how the bytes of a table become text, how a cell is quoted in a message, what an import
 * says it did, and which table format a path stands for. The decoding cases run as one
 * parameterised suite over kDecodeCases, where a case carries either the text or the exact
 * refusal. The other tests call their functions directly, the path test by looping over
 * kFormatCases. Both case tables are constant, so no test depends on another having run first.
 */
#include <gtest/gtest.h>

#include <array>

#include "biography/table/TableCell.h"
#include "biography/table/TableFormat.h"
#include "biography/table/TableImport.h"
#include "biography/table/TableText.h"
#include "tests/biography/TableTestText.h"

namespace {

using namespace std::string_literals;

// The closing hint of the refusals for UTF-16 without a mark and for UTF-32. It has to stand above
// kDecodeCases: both are filled at start-up in the order of their definitions, and the table
// copies this text into its cases.
const std::u16string kSaveAgain =
    u"表計算ソフトで「CSV UTF-8 (コンマ区切り)」か「Unicode テキスト」として保存し直してください。";

// Positions in a refusal count from 1 over the whole file: in "a,b\nx,y\nz,w\xFF\n" the two full
// rows take 8 bytes and "z,w" three more, so 0xFF is byte 12. A byte order mark counts too, which
// puts the first byte after a UTF-8 mark at 4. A line break inside quotes does not start a new
// row.
struct DecodeCase {
    const char* name;
    // A plain literal would end at its first zero byte, so cases that hold zero bytes need the s
    // suffix, which keeps the full length. A literal is split after an escape such as \xFE when a
    // letter from a to f follows, because the escape would take it in.
    std::string bytes;
    std::u16string text;     // what it reads as, when it is read
    std::u16string refusal;  // else why it is refused
};

// clang-format off
const std::array<DecodeCase, 19> kDecodeCases{{
    {"Utf8WithBom",    "\xEF\xBB\xBF\xE7\x95\xAA,a",  u"番,a", {}},
    {"Utf8",           "\xE7\x95\xAA,a",              u"番,a", {}},
    {"Cp932",          "\x94\xD4,\x83\x41",           u"番,ア", {}},
    {"Cp932Undefined", "\x94\xD4\x85\x40",            u"番\U000F8540", {}},
    {"Cp932AfterAUtf8Header", "a,b\n\x94\xD4,c",     {},
     u"2 行目、列「a」: UTF-8 として正しくないバイト 0x94 があります（ファイルの 5 バイト目）。"},
    {"StrayByteInRow3", "a,b\nx,y\nz,w\xFF\n",        {},
     u"3 行目、列「b」: UTF-8 として正しくないバイト 0xFF があります（ファイルの 12 バイト目）。"},
    {"StrayByteInAQuotedCell", "a,b\nx,\"y\n\xFFz\"\n", {},
     u"2 行目、列「b」: UTF-8 として正しくないバイト 0xFF があります（ファイルの 10 バイト目）。"},
    {"SequenceBrokenOff", "a,b\nx,\xE6\x00y\n"s,     {},
     u"2 行目、列「b」: UTF-8 として正しくないバイト 0xE6 があります（ファイルの 7 バイト目）。"},
    {"SequenceCutByTheEnd", "a,b\nx,y\xE6\x97",      {},
     u"2 行目、列「b」: UTF-8 として正しくないバイト 0xE6 があります（ファイルの 8 バイト目）。"},
    {"Cp932AfterUtf8Bom", "\xEF\xBB\xBF\x94\xD4,a",  {},
     u"1 行目、1 列目: UTF-8 として正しくないバイト 0x94 があります（ファイルの 4 バイト目）。"},
    {"Utf16Le",        "\xFF\xFE\x6A\x75\x09\x00\x61\x00"s, u"番\ta", {}},
    {"Utf16Be",        "\xFE\xFF\x75\x6A\x00\x09\x00\x61"s, u"番\ta", {}},
    // A second mark right after the first is dropped too; any later one, and one of the other
    // byte order, is a character.
    {"Utf16LeTwoMarks", "\xFF\xFE\xFF\xFE\x61\x00\xFF\xFE"s, u"a\uFEFF", {}},
    {"Utf16LeSwappedMark", "\xFF\xFE\xFE\xFF\x61\x00"s, u"\uFFFEa", {}},
    {"Utf16Cut",       "\xFF\xFE\x6A",                {},
     u"1 行目: UTF-16 として読めない部分があります。"},
    // Wide text without its mark, or in UTF-32, and a half of a character without its other half.
    {"Utf16LeWithoutMark", "\x6A\x75,\0a\0\r\0\n\0x\0,\0y\0\r\0\n\0"s, {},
     u"1 行目: ファイルはバイトオーダーマークのない UTF-16 のようです。" + kSaveAgain},
    {"Utf32LeWithMark", "\xFF\xFE\0\0" "a\0\0\0,\0\0\0b\0\0\0"s, {},
     u"1 行目: ファイルは UTF-32 のようです。UTF-32 の表は読めません。" + kSaveAgain},
    {"Utf32BeWithoutMark", "\0\0\0a\0\0\0,\0\0\0b"s, {},
     u"1 行目: ファイルは UTF-32 のようです。UTF-32 の表は読めません。" + kSaveAgain},
    {"Utf16LoneSurrogate", "\xFF\xFE" "a\0,\0b\0\n\0x\0,\0\x00\xD8\n\0"s, {},
     u"2 行目、列「b」: 壊れた文字があります（対になっていない UTF-16 のサロゲート 0xD800）。ファイルを保存し直してください。"},
}};
// clang-format on

class TableTextTest : public testing::TestWithParam<DecodeCase> {};

// UTF-8 when it has the mark or its header row is UTF-8, and then refused where it is not.
TEST_P(TableTextTest, IsUtf8WhereTheHeaderIsElseCodePage932) {
    // A refusal leaves from the first check, so the second one runs only for bytes that were read,
    // and there it fails a case that expected a refusal. The other way round, an unexpected
    // refusal is compared with an empty string and fails as well.
    try {
        EXPECT_EQ(DecodeTableText(GetParam().bytes), GetParam().text);
        EXPECT_TRUE(GetParam().refusal.empty()) << "not refused";
    } catch (const InputRefused& refusal) {
        EXPECT_EQ(Utf8Of(MessageOf(refusal)), Utf8Of(GetParam().refusal));
    }
}

// GoogleTest makes the name part of the test's name, so a new case needs a unique one of ASCII
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Files, TableTextTest, testing::ValuesIn(kDecodeCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(CellExcerpt, QuotesAboutFortyCharactersWithControlCharactersEscaped) {
    EXPECT_EQ(CellExcerpt(u"a\tb\x1B[2J"), u"a\\x09b\\x1B[2J");
    const std::u16string forty(40, u'x');
    EXPECT_EQ(CellExcerpt(forty), forty);
    // 41 characters are one too many: 40 stay and the ellipsis stands for the rest.
    EXPECT_EQ(CellExcerpt(forty + u'y'), forty + u'…');
    // A character outside the first plane is cut whole, never between its two halves.
    const std::u16string emoji = std::u16string(39, u'x') + u"\U0001F600";
    // The emoji takes units 40 and 41, so a cut after 40 units would split it. It goes as a whole
    // and 39 characters remain.
    EXPECT_EQ(CellExcerpt(emoji + u'z'), std::u16string(39, u'x') + u'…');
    // The limit counts characters before they are escaped: 40 zeros become 40 times \x00, four
    // units each, and the ellipsis makes 161.
    EXPECT_EQ(CellExcerpt(std::u16string(10'000'000, u'\0')).size(), 40u * 4 + 1);
}

TEST(TableImportLine, SaysHowManyRecordsAndWhichFieldsChanged) {
    // The four counts belong to the fields in order, here 1 for the first and 2 for the last; a
    // field whose count is 0 is left out of the line.
    const TableImportSummary summary{3, {1, 0, 0, 2}, {}};
    EXPECT_EQ(Utf8Of(DescribeTableImport(summary, TableFormat::Csv, u"out.qdt")),
              "3 件の記録を変更し、out.qdt に保存しました（武将名 1 件、列伝 2 件）。");
    // JSON reports name the fields by their keys, CSV reports by their column headings.
    EXPECT_EQ(Utf8Of(DescribeTableImport(summary, TableFormat::Json, u"out.qdt")),
              "3 件の記録を変更し、out.qdt に保存しました（name 1 件、biography 2 件）。");
    EXPECT_EQ(Utf8Of(DescribeTableImport({}, TableFormat::Csv, u"out.qdt")),
              "変更する記録はありません。out.qdt には何も書き出していません。");
    // Columns that were not used are told one sentence each, even when no record changed.
    EXPECT_EQ(
        Utf8Of(DescribeTableImport({0, {}, {u"メモ", u"備考"}}, TableFormat::Csv, u"out.qdt")),
        "変更する記録はありません。out.qdt には何も書き出していません。"
        "列「メモ」は使いませんでした。列「備考」は使いませんでした。");
}

// Reading accepts more than writing: .txt is read as Tsv but is no format to write. Only the last
// extension of the last path component counts, so "dir.json/ROWS.CSV" is Csv and "rows.csv.bak" is
// nothing.
struct FormatCase {
    const char16_t* name;
    std::optional<TableFormat> written;
    std::optional<TableFormat> read;
};

// clang-format off
const std::array<FormatCase, 9> kFormatCases{{
    {u"rows.csv",        TableFormat::Csv,  TableFormat::Csv},
    {u"dir.json/ROWS.CSV", TableFormat::Csv, TableFormat::Csv},
    {u"rows.Tsv",        TableFormat::Tsv,  TableFormat::Tsv},
    {u"行.json",         TableFormat::Json, TableFormat::Json},
    {u"rows.TXT",        std::nullopt,      TableFormat::Tsv},
    {u"rows.csv.bak",    std::nullopt,      std::nullopt},
    {u"csv",             std::nullopt,      std::nullopt},
    {u"rows.ｃｓｖ",     std::nullopt,      std::nullopt},
    {u"",                std::nullopt,      std::nullopt},
}};
// clang-format on

TEST(TableFormatOfPath, IsTheExtensionInAnyLetterCase) {
    for (const FormatCase& c : kFormatCases) {
        EXPECT_EQ(TableFormatOfPath(c.name), c.written) << Utf8Of(c.name);
        EXPECT_EQ(ReadTableFormatOfPath(c.name), c.read) << Utf8Of(c.name);
    }
}

}  // namespace
