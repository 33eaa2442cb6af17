/*
 * Checks that a table of records written as CSV, TSV or JSON can be read back into an archive,
 * changing the edited fields and nothing else. Each test loads entries into the fixture's one
 * archive; the export reads its blocks, the import writes to them in place, and a save turns them
 * back into entries that can be compared with the loaded ones. A test therefore loads first, and
 * copies the blocks before an import if it needs the old state. The round-trip tests run once per
 * format and the refusal tests once per bad file; a refused file has to leave the archive as it
 * was.
 */
#include "biography/table/RecordTable.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "biography/ArchiveBytes.h"
#include "biography/Cp932.h"
#include "biography/SampleArchive.h"
#include "biography/table/Csv.h"
#include "biography/table/TableChange.h"
#include "biography/table/TableImport.h"
#include "tests/biography/AwkwardArchive.h"
#include "tests/biography/TableTestText.h"
#include "tests/support/ArchiveBuilder.h"

namespace {

// The five columns in export order. As the header is row 1 of a file, the first record stands in
// row 2, which is the row that the refusal messages count from.
const std::string kHeader = "番号,武将名,ふりがな,生年,列伝\r\n";

Bytes Sjis(std::u16string_view text) {
    return UnicodeToCp932(text);
}

// text with every from replaced by to.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, because a replacement may contain what it
    // replaces: the case JsonKeyTwice puts ", "name": "B"}" in place of "}", and searching the new
    // text again would never end. A pattern that does not occur leaves the text as it is, without
    // an error.
    for (std::size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// Gives the suffix of the parameterised tests' names, so the results have to be distinct and made
// of letters, digits or underscores, as GoogleTest demands.
const char* FormatName(TableFormat format) {
    return format == TableFormat::Csv ? "Csv" : format == TableFormat::Tsv ? "Tsv" : "Json";
}

// An archive loaded from its entries, as the verbs load one.
class RecordTableTest : public testing::Test {
protected:
    void load(const EntryList& entries) { archive = ReadArchiveEntries(entries); }
    // The entries as a save writes them.
    EntryList saved() { return PutArchiveEntries(archive.headEntry, archive.blocks); }
    // Imports into the fixture's blocks and expects no refusal. A refused file fails the test but
    // the summary is still returned, since a function with a result cannot use the ASSERT macros.
    TableImportSummary import(std::string_view file, TableFormat format) {
        const TableImport result = ImportRecordTable(file, format, archive.blocks);
        // The streamed message is evaluated only when the expectation fails, so front() is reached
        // only with at least one refusal in the list.
        EXPECT_TRUE(result.refusals.empty()) << Utf8Of(MessageOf(result.refusals.front()));
        return result.summary;
    }
    // The messages of every refusal of the file, in order, one line each.
    std::vector<std::string> refusals(std::string_view file, TableFormat format) {
        std::vector<std::string> messages;
        // The loop may run over a member of the temporary result: binding the member to the loop's
        // reference keeps the whole result alive until the loop ends.
        for (const InputRefused& refusal : ImportRecordTable(file, format, archive.blocks).refusals)
            messages.push_back(Utf8Of(MessageOf(refusal)));
        return messages;
    }
    // Numbers run from 0 through the blocks, so that 51 is slot 1 of the second block. The
    // reference points into the loaded archive and should not be kept across another load.
    RetRecord& record(int number) { return RecordOfLine(archive.blocks, number); }

    // The state that the helpers above work on: load replaces it, import edits it and saved reads
    // it.
    LoadedArchive archive;
};

// Adds the table format as parameter, so one test body covers the three formats and has to spell
// out where their texts differ.
class TableRoundTripTest : public RecordTableTest,
                           public testing::WithParamInterface<TableFormat> {};

// Exports and imports again with no edit between. The count of changed records shows that the
// import saw no difference, and the comparison of the saved entries shows that none slipped in
// unseen.
TEST_P(TableRoundTripTest, AnUnchangedTableChangesNoByte) {
    for (const EntryList& entries : {AwkwardArchive(), MakeSampleEntries(200)}) {
        load(entries);
        const TableImportSummary summary =
            import(ExportRecordTable(archive.blocks, GetParam()), GetParam());
        EXPECT_EQ(summary.changedRecords, 0);
        EXPECT_EQ(saved(), entries);
    }
}

TEST_P(TableRoundTripTest, EditedFieldsChangeThoseFieldsOnly) {
    const EntryList entries = AwkwardArchive();
    load(entries);
    // The table as a person edits it: biography 3 gets a line more, the name and reading of 51
    // change, and everything else stays.
    const std::string text = ExportRecordTable(archive.blocks, GetParam());
    // The unedited text is kept, so that the edits can be seen to have had an effect.
    std::string edited = text;
    if (GetParam() != TableFormat::Json) {
        // CSV and TSV quote a cell with a line break in the same way, so one pattern serves both.
        // The line is added with CR LF, while the record is expected to hold a bare LF.
        edited = Replaced(edited, "と\n≒\"", "と\n≒\r\n追記\"");
        // The pattern begins with the number and so names one row; "furi" alone stands in many.
        // For TSV the commas, which here are only separators, become tabs.
        std::string row = "0051,B01,furi,", editedRow = "0051,森鴎外,ﾓﾘ,";
        if (GetParam() == TableFormat::Tsv) {
            std::replace(row.begin(), row.end(), ',', '\t');
            std::replace(editedRow.begin(), editedRow.end(), ',', '\t');
        }
        edited = Replaced(edited, row, editedRow);
    } else {
        // JSON writes the line break as a backslash and an n, so the pattern has to hold these two
        // characters instead of a real break.
        edited = Replaced(edited, "と\\n≒\"", "と\\n≒\\r\\n追記\"");
        // Spans two lines of the export with its indentation of eight spaces; a change of the JSON
        // layout has to be followed here.
        edited = Replaced(edited, "\"name\": \"B01\",\n        \"furigana\": \"furi\"",
                          "\"name\": \"森鴎外\",\n        \"furigana\": \"ﾓﾘ\"");
    }
    // Stops when no pattern matched, which would turn this into the test of the unchanged table.
    // If only one of the edits missed, the counts below would tell.
    ASSERT_NE(edited, text);
    // Copied before the import, which writes into the archive's blocks. The copy then gets the
    // same edits by hand and serves as the expected result.
    std::vector<RetBlock> before = archive.blocks;

    const TableImportSummary summary = import(edited, GetParam());
    EXPECT_EQ(summary.changedRecords, 2);
    // The counts stand in the order name, furigana, birth year, biography. Record 51 gives the
    // first two and record 3 the last, hence three changed fields in two changed records.
    EXPECT_EQ(summary.changedFields, (std::array<int, 4>{1, 1, 0, 1}));
    RetRecord& lengthened = before[0].Records[3];
    SetColumnText(lengthened, TableColumn::Biography,
                  std::u16string(ColumnText(lengthened, TableColumn::Biography)) + u"\n追記");
    SetColumnText(before[1].Records[1], TableColumn::Name, u"森鴎外");
    SetColumnText(before[1].Records[1], TableColumn::Furigana, u"ﾓﾘ");
    // Compares each slot of each block, so a change that landed in a neighbouring record is found
    // too.
    for (std::size_t k = 0; k < before.size(); ++k) {
        for (std::size_t s = 0; s < kSlotsPerBlock; ++s)
            EXPECT_EQ(archive.blocks[k].Records[s], before[k].Records[s]) << k << " " << s;
    }
    // The untouched characters of biography 3 keep their stored codes, 0xED40 among them.
    std::int32_t textStart = 0;
    // Writing the record sets textStart to the offset at which the biography begins in the bytes.
    const Bytes bytes = Fnc_PutRetData(record(3), textStart);
    // The last three bytes are the terminator of the text, so the slice is the biography alone.
    // CP932 has a second code for the character at 0xED40, which is why the comparison is of bytes
    // and not of decoded text.
    EXPECT_EQ(Bytes(bytes.begin() + textStart, bytes.end() - 3),
              Joined({{0xED, 0x40}, Sjis(u"と\n≒\n追記")}));
}

// Yields names such as Formats/TableRoundTripTest.AnUnchangedTableChangesNoByte/Csv. It covers the
// suite's tests further down as well, because GoogleTest expands the parameters when the tests are
// about to run.
INSTANTIATE_TEST_SUITE_P(Formats, TableRoundTripTest,
                         testing::Values(TableFormat::Csv, TableFormat::Tsv, TableFormat::Json),
                         [](const auto& test) { return FormatName(test.param); });

TEST_F(RecordTableTest, ExportWritesTheColumnsAndCellsAsSpreadsheetsReadThem) {
    load(AwkwardArchive());
    const std::string csv = ExportRecordTable(archive.blocks, TableFormat::Csv);
    // The three bytes are the UTF-8 byte-order mark, which comes before the header.
    ASSERT_TRUE(csv.starts_with("\xEF\xBB\xBF" + kHeader));
    const auto holds = [&csv](std::string_view part) { return csv.find(part) != csv.npos; };
    // Starting the pattern with the previous row's CR LF ties it to the start of a row. Numbers
    // are padded to four digits, and empty fields become empty cells without quotes.
    EXPECT_TRUE(holds("\r\n0000,*朧月霞城道円,,,\r\n0001,*白露霜庵宗匠,"));
    // A stored CR shows as ␍; a stored line break is an LF inside the quoted cell.
    EXPECT_TRUE(holds(",????,\"one\u240D\ntwo\u240Dthree\n\"\r\n"));
    // Quotes appear only where needed: the name holds a quote, which is doubled, and a comma; the
    // birth year holds a comma; the biography holds quotes and line breaks. The furigana, a single
    // space, stays bare.
    EXPECT_TRUE(holds("\r\n0004,\"Quote\"\"d, name\", ,\"1500,1550\",\"\"\"a\"\",b\n\nc\"\r\n"));
    EXPECT_TRUE(csv.ends_with("\r\n0099,B49,furi,1500,xxxx\r\n"));

    // An array of an object per record, one key a line, the keys in column order.
    const std::string json = ExportRecordTable(archive.blocks, TableFormat::Json);
    std::size_t objects = 0;
    // Counts the lines that open an object at the first level of indentation. Moving on by one
    // character is enough to get past a match.
    for (std::size_t at = 0; (at = json.find("\n    {\n", at)) != json.npos; ++at) ++objects;
    EXPECT_EQ(objects, 100u);
    EXPECT_TRUE(json.ends_with(
        "\n    {\n        \"number\": 99,\n        \"name\": \"B49\",\n        \"furigana\": "
        "\"furi\",\n        \"birth_year\": \"1500\",\n        \"biography\": \"xxxx\"\n    "
        "}\n]\n"));
    EXPECT_NE(json.find("\"name\": \"" + Utf8Of(ColumnText(record(2), TableColumn::Name)) + "\","),
              json.npos);
}

// Reads the export back with the CSV reader and walks it beside the records, so row n has to carry
// the number and the name of record n.
TEST_F(RecordTableTest, ExportListsEveryRecordOfEveryBlockInRecordOrder) {
    load(MakeSampleEntries(200));
    const std::string table = ExportRecordTable(archive.blocks, TableFormat::Csv);
    // The first three bytes, the byte-order mark, are cut off before decoding; otherwise the mark
    // would become part of the first header cell.
    const std::optional<std::u16string> text = DecodeUtf8(std::string_view(table).substr(3));
    ASSERT_TRUE(text);
    CsvReader reader(*text);
    ASSERT_TRUE(reader.next());  // the header
    int number = 0;
    // The row is declared in the loop's condition, so the loop ends at the first empty result, and
    // number ends as the count of rows read.
    for (; const std::optional<CsvRow> row = reader.next(); ++number) {
        ASSERT_EQ(row->fields[0], TableNumber(number));
        ASSERT_EQ(row->fields[1], ColumnText(record(number), TableColumn::Name));
    }
    // Needed because the loop would also be content with a table that stops early. With 50 slots
    // in a block this is 10000 rows.
    EXPECT_EQ(number, 200 * kSlotsPerBlock);
}

TEST_F(RecordTableTest, ReadsTheCsvAsSpreadsheetProgramsSaveIt) {
    load(AwkwardArchive());
    // Code page 932 without a byte-order mark, LF row ends, columns in another order, numbers
    // without their zeros, rows missing and out of order, a CR LF inside a cell and an empty
    // line at the end.
    const Bytes sjis = Sjis(
        u"列伝,生年,番号,ふりがな,武将名\n"
        u"\"二行の\r\n列伝\",1500,52,furi,B02\n"
        u"xxxx,1600,7,furi,A07\n"
        u"xxxx,1500,0051,ﾌﾘ,B01\n\n");
    // The bytes are handed over as they are, with nothing to tell their encoding, so the import
    // itself has to recognise code page 932.
    const TableImportSummary summary =
        import(std::string(sjis.begin(), sjis.end()), TableFormat::Csv);
    EXPECT_EQ(summary.changedRecords, 3);
    // One field in each of the three rows: the furigana of 51, the birth year of 7 and the
    // biography of 52. The other cells repeat what the records already hold.
    EXPECT_EQ(summary.changedFields, (std::array<int, 4>{0, 1, 1, 1}));
    // The CR LF inside the cell has become the single LF that records use for a line break.
    EXPECT_EQ(ColumnText(record(52), TableColumn::Biography), u"二行の\n列伝");
    EXPECT_EQ(ColumnText(record(7), TableColumn::BirthYear), u"1600");
    EXPECT_EQ(ColumnText(record(51), TableColumn::Furigana), u"ﾌﾘ");
    EXPECT_EQ(ColumnText(record(51), TableColumn::Name), u"B01");
}

std::string JsonRow(int number, const std::string& name, const std::string& biography = "xxxx") {
    return R"({"number": )" + std::to_string(number) + R"(, "name": ")" + name +
           R"(", "furigana": "furi", "birth_year": "1500", "biography": ")" + biography + R"("})";
}

// One bad file and the first message it has to give. The array below states its size, which must
// grow with each new case; a size beyond the list would leave entries with a null name, from which
// the test names cannot be built.
struct RefusalCase {
    const char* name;
    TableFormat format;
    std::string file;
    // Places are counted in rows, not lines: in CsvEmoji the cell of record 9 spans two lines, yet
    // the row after it is reported as row 4.
    const char16_t* message;
};

// Each file first changes record 7, so that a refusal is seen to undo nothing but to apply
// nothing at all.
const std::string kCsvEdit = kHeader + "7,A07,ﾌﾘ,1500,xxxx\r\n";
const std::string kJsonEdit = "[" + JsonRow(7, "新しい名") + ",\n";

// clang-format off
const std::array<RefusalCase, 37> kRefusalCases{{
    {"CsvUnclosedQuote",   TableFormat::Csv,  kCsvEdit + "8,\"A08\r\n,a,b,c\r\n",
     u"3 行目、列「武将名」: 引用符 \" が閉じられていません。"},
    {"CsvUnclosedQuoteUnderALongHeader", TableFormat::Csv, "番号,武将名,ふりがな,生年,列伝,\x1B" + std::string(44, 'x') + "\r\n8,A08,furi,1500,x,\"open\r\n",
     u"2 行目、列「\\x1Bxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…」: 引用符 \" が閉じられていません。"},
    {"CsvCellCount",       TableFormat::Csv,  kCsvEdit + "8,A08,furi,1500\r\n",
     u"3 行目 (番号 0008 A08): セルが 4 個あります（見出しの行は 5 個です）。"},
    {"CsvHeaderMalformed", TableFormat::Csv,  "番号,\"武将名\"x,ふりがな\r\n",
     u"1 行目、2 列目: 閉じる引用符 \" の後に文字があります。"},
    {"CsvNotANumber",      TableFormat::Csv,  kCsvEdit + "x8,A08,furi,1500,xxxx\r\n",
     u"3 行目 (番号 x8 A08)、列「番号」: 「x8」は番号ではありません。"},
    {"CsvNotInArchive",    TableFormat::Csv,  kCsvEdit + "0100,A08,furi,1500,xxxx\r\n",
     u"3 行目 (番号 0100 A08)、列「番号」: 番号 0100 はアーカイブにありません（0000 から 0099 までです）。"},
    {"CsvHugeNumber",      TableFormat::Csv,  kCsvEdit + "99999999999,A08,furi,1500,xxxx\r\n",
     u"3 行目 (番号 99999999999 A08)、列「番号」: 番号 99999999999 はアーカイブにありません（0000 から 0099 までです）。"},
    {"CsvNumberTwice",     TableFormat::Csv,  kCsvEdit + "\"0007\",A07,furi,1500,xxxx\r\n",
     u"3 行目 (番号 0007 A07)、列「番号」: 番号 0007 は 2 行目にもあります。"},
    {"CsvHeaderMissing",   TableFormat::Csv,  "番号,武将名,ふりがな,生年\r\n",
     u"1 行目: 列「列伝」がありません。"},
    {"CsvHeaderTwice",     TableFormat::Csv,  "番号,武将名,ふりがな,生年,列伝,生年\r\n",
     u"1 行目、列「生年」: 同じ列が 2 つあります。"},
    {"CsvNoHeader",        TableFormat::Csv,  "\xEF\xBB\xBF",
     u"1 行目: 見出しの行がありません。"},
    {"CsvEmptyName",       TableFormat::Csv,  kCsvEdit + "8,,furi,1500,xxxx\r\n",
     u"3 行目 (番号 0008)、列「武将名」: 武将名が空です。"},
    {"CsvBlankName",       TableFormat::Csv,  kCsvEdit + "8,  ,furi,1500,xxxx\r\n",
     u"3 行目 (番号 0008)、列「武将名」: 武将名が空です。"},
    {"CsvEmoji",           TableFormat::Csv,  kCsvEdit + "9,A09,furi,1500,\"two\r\nlines\"\r\n8,A08,furi,1500,x\xF0\x9F\x98\x80\r\n",
     u"4 行目 (番号 0008 A08)、列「列伝」: 「😀」は保存できない文字です。"},
    {"CsvFirstRefusedRowOfTheFile", TableFormat::Csv, kCsvEdit + "60,A60,furi,1500,x\xF0\x9F\x98\x80\r\n8,,furi,1500,x\r\n",
     u"3 行目 (番号 0060 A60)、列「列伝」: 「😀」は保存できない文字です。"},
    {"CsvRefusedRowBeforeMalformed", TableFormat::Csv, kCsvEdit + "8,,furi,1500,x\r\n9,\"A09\r\n",
     u"3 行目 (番号 0008)、列「武将名」: 武将名が空です。"},
    {"CsvTerminator",      TableFormat::Csv,  kCsvEdit + "8,A08,furi,1500,x\x05\x05\x05y\r\n",
     u"3 行目 (番号 0008 A08)、列「列伝」: 保存すると別の文字として読み戻される並びがあります（区切りの制御文字など）。"},
    {"JsonMalformed",      TableFormat::Json, kJsonEdit + "{\"number\": 8,\n",
     u"3 行目: JSON の書き方が正しくありません。"},
    {"JsonNotAnArray",     TableFormat::Json, JsonRow(7, "A07"),
     u"JSON: 全体がオブジェクトの配列ではありません。"},
    {"JsonNotAnObject",    TableFormat::Json, kJsonEdit + "8]",
     u"2 番目の要素: オブジェクトではありません。"},
    {"JsonNoNumber",       TableFormat::Json, kJsonEdit + "{\"name\": \"A08\"}]",
     u"2 番目の要素: キー「number」がありません。"},
    {"JsonNumberAsFraction", TableFormat::Json, kJsonEdit + Replaced(JsonRow(8, "A08"), "8,", "4.9999999999999999e2,") + "]",
     u"2 番目の要素、キー「number」: 4.9999999999999999e2 は 0 以上の整数ではありません。"},
    {"JsonNumberHuge",     TableFormat::Json, kJsonEdit + Replaced(JsonRow(8, "A08"), "8,", "99999999999999999999,") + "]",
     u"2 番目の要素、キー「number」: 番号 99999999999999999999 はアーカイブにありません（0000 から 0099 までです）。"},
    {"JsonNumberBeyondDoubles", TableFormat::Json, kJsonEdit + Replaced(JsonRow(8, "A08"), "8,", "1e400,") + "]",
     u"2 行目: 数 1e400 は大きすぎて読めません。"},
    {"JsonNumberOf400Digits", TableFormat::Json, kJsonEdit + Replaced(JsonRow(8, "A08"), "8,", std::string(400, '9') + ",") + "]",
     u"2 行目: 数 9999999999999999999999999999999999999999… は大きすぎて読めません。"},
    {"CsvTwoMarks",        TableFormat::Csv,  "\xEF\xBB\xBF\xEF\xBB\xBF" + kCsvEdit,
     u"1 行目、1 列目: 先頭にバイトオーダーマーク (U+FEFF) が 2 つあります。1 つだけにして保存し直してください。"},
    {"JsonNumberAsWords",  TableFormat::Json, kJsonEdit + Replaced(JsonRow(8, "A08"), "8,", "\"eight\",") + "]",
     u"2 番目の要素、キー「number」: 0 以上の整数か数字だけの文字列ではありません。"},
    {"JsonKeyTwice",       TableFormat::Json, kJsonEdit + Replaced(JsonRow(8, "A08"), "}", ", \"name\": \"B\"}") + "]",
     u"2 番目の要素、キー「name」: 同じキーが 2 つあります。"},
    {"JsonNotInArchive",   TableFormat::Json, kJsonEdit + JsonRow(100, "A08") + "]",
     u"2 番目の要素、キー「number」: 番号 100 はアーカイブにありません（0000 から 0099 までです）。"},
    {"JsonNumberTwice",    TableFormat::Json, kJsonEdit + JsonRow(7, "A07") + "]",
     u"2 番目の要素 (番号 0007)、キー「number」: 番号 7 は 1 番目の要素にもあります。"},
    {"JsonUnknownKey",     TableFormat::Json, kJsonEdit + Replaced(JsonRow(8, "A08"), "}", ", \"note\": \"\"}") + "]",
     u"2 番目の要素、キー「note」: 不明なキーです。"},
    {"JsonKeyMissing",     TableFormat::Json, kJsonEdit + "{\"number\": 8, \"name\": \"A08\"}]",
     u"2 番目の要素 (番号 0008): キー「furigana」がありません。"},
    {"JsonNotAString",     TableFormat::Json, kJsonEdit + Replaced(JsonRow(8, "A08"), "\"1500\"", "1500") + "]",
     u"2 番目の要素 (番号 0008)、キー「birth_year」: 文字列ではありません。"},
    {"JsonEmptyName",      TableFormat::Json, kJsonEdit + JsonRow(8, "") + "]",
     u"2 番目の要素 (番号 0008)、キー「name」: 武将名が空です。"},
    {"JsonNameTerminator", TableFormat::Json, kJsonEdit + JsonRow(8, "a \\u001bk") + "]",
     u"2 番目の要素 (番号 0008)、キー「name」: 制御文字 (U+001B) は名前に使えません。"},
    {"JsonEmoji",          TableFormat::Json, kJsonEdit + JsonRow(8, "A\xF0\x9F\x98\x80") + "]",
     u"2 番目の要素 (番号 0008)、キー「name」: 「😀」は保存できない文字です。"},
    // A byte-order mark at the start of a string is a character of the string like any other.
    {"JsonMarkStartingAName", TableFormat::Json, kJsonEdit + JsonRow(8, "\\ufeffA08") + "]",
     u"2 番目の要素 (番号 0008)、キー「name」: 「\uFEFF」は保存できない文字です。"},
}};
// clang-format on

class TableRefusalTest : public RecordTableTest, public testing::WithParamInterface<RefusalCase> {};

// Compares only the first message, as a file may give several: CsvFirstRefusedRowOfTheFile has bad
// rows for 60 and 8, and 60 has to come first because it stands first in the file.
TEST_P(TableRefusalTest, NamesThePlaceAndChangesNoRecord) {
    const EntryList entries = AwkwardArchive();
    load(entries);
    const std::vector<std::string> messages = refusals(GetParam().file, GetParam().format);
    // Has to stop the test, since front() on an empty list is undefined.
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front(), Utf8Of(GetParam().message));
    EXPECT_EQ(saved(), entries);
}

INSTANTIATE_TEST_SUITE_P(Files, TableRefusalTest, testing::ValuesIn(kRefusalCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Columns with other headers are ignored and named afterwards, when the file is long gone; rows
// whose cells are all empty are no rows, wherever they are.
TEST_F(RecordTableTest, IgnoresOtherColumnsAndEmptyRows) {
    load(AwkwardArchive());
    // Declared outside the inner block, so it is still used after the file's text is destroyed.
    // The summary must own the names of the unused columns instead of pointing into that text.
    TableImportSummary summary;
    {
        const std::string file =
            "番号,メモ,武将名,ふりがな,生年,列伝,\r\n,,,,,,\r\n7,直す,A07,ﾌﾘ,1500,xxxx,\r\n,,,,,,"
            "\r\n";
        summary = import(file, TableFormat::Csv);
    }
    EXPECT_EQ(summary.changedRecords, 1);
    // The header ends in a comma and so has a seventh, empty cell, which is reported as an unused
    // column with an empty name.
    EXPECT_EQ(Utf8Of(DescribeTableImport(summary, TableFormat::Csv, u"out.qdt")),
              "1 件の記録を変更し、out.qdt に保存しました（ふりがな 1 件）。"
              "列「メモ」は使いませんでした。列「」は使いませんでした。");
}

// diff's patch: the rows of the records that differ, which import turns into the new records,
// special surnames, undefined bytes and second spellings of untouched characters included.
TEST_P(TableRoundTripTest, APatchOfTheDifferingRecordsGivesTheNewRecords) {
    const EntryList entries = AwkwardArchive();
    load(entries);
    const std::vector<RetBlock> before = archive.blocks;
    // The import writes to the fixture's archive, so the new state is built in a separate copy and
    // the archive stays at the old one until the patch is applied.
    std::vector<RetBlock> after = before;
    RetRecord& coded = after[0].Records[1];
    SetColumnText(coded, TableColumn::Name, u"*朧月霞城宗匠");
    RetRecord& undefined = after[0].Records[2];
    SetColumnText(undefined, TableColumn::Biography,
                  std::u16string(ColumnText(undefined, TableColumn::Biography)) + u'追');
    RetRecord& second = after[0].Records[3];
    SetColumnText(second, TableColumn::BirthYear, u"1600");
    SetColumnText(after[1].Records[7], TableColumn::Furigana, u"ﾌﾘ");

    const std::vector<TableChange> changes = CompareRecords(before, after);
    ASSERT_EQ(changes.size(), 4u);
    std::vector<int> numbers;
    for (const TableChange& change : changes) numbers.push_back(change.number);
    // Record order, with slot 7 of the second block as 50 + 7 = 57.
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 57}));
    EXPECT_EQ(Utf8Of(DescribeChange(changes[0], TableFormat::Csv)),
              "0001 *朧月霞城宗匠 武将名: *白露霜庵宗匠 → *朧月霞城宗匠");

    // Takes the rows from the new state but only for the numbers that differ. The records left out
    // of the patch must keep their values on import, which the loop over all slots confirms.
    const std::string patch = ExportRecordRows(after, numbers, GetParam());
    import(patch, GetParam());
    for (std::size_t k = 0; k < after.size(); ++k) {
        for (std::size_t s = 0; s < kSlotsPerBlock; ++s)
            EXPECT_EQ(archive.blocks[k].Records[s], after[k].Records[s]) << k << " " << s;
    }
}

}  // namespace

namespace {

// A number given twice early in a long file is its first refusal, before the many rows with too
// few cells after it.
TEST_F(RecordTableTest, ALongFileIsRefusedAtItsFirstRefusedRow) {
    const EntryList entries = AwkwardArchive();
    load(entries);
    const std::string exported = ExportRecordTable(archive.blocks, TableFormat::Csv);
    std::string file = exported + "0000,A00,furi,1500,xxxx\r\n";
    // Three cells where the header has five, so each of these 600 rows is refused too.
    for (int k = 0; k < 600; ++k) file += "8,A08,furi\r\n";
    const std::vector<std::string> messages = refusals(file, TableFormat::Csv);
    // One refusal for the repeated number and 600 for the short rows. A wrong count stops the test
    // before front() is used.
    ASSERT_EQ(messages.size(), 601u);
    // The header, 100 rows, then the row that gives 0000 again: the line breaks inside the
    // exported biographies add lines but no rows.
    EXPECT_EQ(messages.front(),
              "102 行目 (番号 0000 A00)、列「番号」: 番号 0000 は 2 行目にもあります。");
    EXPECT_EQ(saved(), entries);
}

// Every refused row of a file is named, in file order, whether the reading or the comparison with
// its record refuses it; a malformed file ends the list.
TEST_F(RecordTableTest, EveryRefusalOfAFileIsNamedInFileOrder) {
    const EntryList entries = AwkwardArchive();
    load(entries);
    // The first row is a valid edit of record 7; the five after it, rows 3 to 7, are each refused
    // for a different reason.
    const std::string file = kCsvEdit +
                             "8,,furi,1500,x\r\n"
                             "x9,A09,furi,1500,x\r\n"
                             "10,A10,furi,1500,x\xF0\x9F\x98\x80\r\n"
                             "11,A11,furi\r\n"
                             "12,\"A12\r\n";
    // A number that could be read is shown with four digits, 10 as 0010, while x9 is shown as it
    // stands. The last row is named by its column only, as its open quote keeps the row from being
    // completed.
    EXPECT_EQ(refusals(file, TableFormat::Csv),
              (std::vector<std::string>{
                  "3 行目 (番号 0008)、列「武将名」: 武将名が空です。",
                  "4 行目 (番号 x9 A09)、列「番号」: 「x9」は番号ではありません。",
                  "5 行目 (番号 0010 A10)、列「列伝」: 「😀」は保存できない文字です。",
                  "6 行目 (番号 0011 A11): セルが 3 個あります（見出しの行は 5 個です）。",
                  "7 行目、列「武将名」: 引用符 \" が閉じられていません。",
              }));
    // The valid edit of record 7 in row 2 must not have been applied either.
    EXPECT_EQ(saved(), entries);
}

}  // namespace
