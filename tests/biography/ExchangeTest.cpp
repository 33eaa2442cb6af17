/*
 * Takes the selected record through an export to a .qdx file and an import back, and checks what
 * reaches the folder, the record and the user. Each test starts from one block with record 7
 * selected. GSub_ExportDetail writes the selected record under a file name made from its Name, and
 * GSub_ImportDetail reads a given path over the selected record. Both work on the global
 * gRetBlocks and the current selection, so SelectIndex has to come before the call that should use
 * it. A refused export throws Failure, while a refused import returns false and adds a message to
 * platform.messages.
 */
#include "biography/desktop/Exchange.h"

#include <QDir>

#include "biography/ExchangeFileName.h"
#include "common/Failure.h"
#include "common/desktop/QtText.h"
#include "tests/biography/ArchiveFixture.h"

namespace {

const QString kInputError = QStringLiteral("入力エラー");

// One block of numbered records, record 7 selected.
class ExchangeTest : public ArchiveFixture {
protected:
    // The fixture's own setup runs first, then gRetBlocks is replaced as a whole. The selection
    // comes last, once the block it refers to is in place.
    void SetUp() override {
        ArchiveFixture::SetUp();
        RetBlock block;
        const std::vector<Bytes> records = NumberedRecords("R");
        for (std::size_t s = 0; s < kSlotsPerBlock; ++s)
            block.Records[s] = Fnc_ReadRetData(records[s], 0);
        // Two distinct values, so that an import which cleared or recomputed the pair would show.
        block.Offsets[7] = {1234, 1250};
        gRetBlocks = {block};
        SelectIndex(7);
    }

    QString exchangePath(const QString& name) const { return directory.filePath(name); }
    // Folders and hidden entries are listed too, so a temporary file left beside the export makes
    // a comparison fail just as a wrong name does.
    QStringList filesHere() const {
        return QDir(directory.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
};

TEST_F(ExchangeTest, AnExportedRecordImportsOverAnotherInAllEightFields) {
    // A reference into the block, not a copy: the text set through it is what the export reads.
    // The line break in it has to survive the round trip.
    RetRecord& source = gRetBlocks[0].Records[7];
    source.Text.setText(u"一行目\n二行目");
    GSub_ExportDetail();
    EXPECT_EQ(filesHere(), QStringList{QStringLiteral("R07.qdx")});

    SelectIndex(8);
    ASSERT_TRUE(GSub_ImportDetail(exchangePath(QStringLiteral("R07.qdx"))));
    EXPECT_EQ(gRetBlocks[0].Records[8], source);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ExchangeTest, ImportKeepsTheOffsetPairAndReadsTheFirstOfTwoRecords) {
    Bytes twoRecords = RecordBytes("First", "", "", "1");
    AppendTo(twoRecords, RecordBytes("Second", "", "", "2"));
    WriteBytes(exchangePath(QStringLiteral("two.qdx")), twoRecords);
    ASSERT_TRUE(GSub_ImportDetail(exchangePath(QStringLiteral("two.qdx"))));
    EXPECT_EQ(ToQString(gRetBlocks[0].Records[7].Name.text()), QStringLiteral("First"));
    // The pair belongs to the slot and not to the exchanged record, so it keeps the values from
    // SetUp while the name changes to "First".
    EXPECT_EQ(gRetBlocks[0].Offsets[7].RecordStart, 1234);
    EXPECT_EQ(gRetBlocks[0].Offsets[7].TextStart, 1250);
}

TEST_F(ExchangeTest, ASpecialSurnameLosesItsAsteriskInTheFileNameOnly) {
    gRetBlocks[0].Records[7].Name.setText(u"*朧月霞城ABC");
    GSub_ExportDetail();
    const Bytes bytes = ReadBytes(exchangePath(QStringLiteral("朧月霞城ABC.qdx")));
    // Must stop the test here, because the nine-byte slice below would run past the end of a
    // shorter file.
    ASSERT_GE(bytes.size(), 9u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 9),
              (Bytes{0xEC, 0x8C, 0xEC, 0x8D, 0xEC, 0x8E, 'A', 'B', 'C'}));
    // The asterisk alone does not decide: it goes before 白露霜庵 but stays before 白露霜, which is one
    // character shorter.
    EXPECT_EQ(ExportFileName(u"*白露霜庵"), u"白露霜庵.qdx");
    EXPECT_EQ(ExportFileName(u"*白露霜"), u"*白露霜.qdx");
}

TEST_F(ExchangeTest, ExportingAgainReplacesTheFile) {
    GSub_ExportDetail();
    gRetBlocks[0].Records[7].Text.setText(u"");
    GSub_ExportDetail();
    // The whole file is compared, so bytes left over from the first export after the shorter
    // second record would fail the test.
    EXPECT_EQ(ReadBytes(exchangePath(QStringLiteral("R07.qdx"))),
              RecordBytes("R07", "furi", "1500", ""));
}

// A link with the export's name used to be followed, so the export replaced a file anywhere.
TEST_F(ExchangeTest, ALinkWithTheExportsNameIsRefusedAndNothingIsWritten) {
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString target = elsewhere.filePath(QStringLiteral("victim"));
    WriteBytes(target, {'k', 'e', 'e', 'p'});
    ASSERT_TRUE(QFile::link(target, exchangePath(QStringLiteral("R07.qdx"))));
    // A try block and not EXPECT_THROW, because the message is checked as well. It gives the bare
    // file name first and the full path in place of %1.
    try {
        GSub_ExportDetail();
        FAIL() << "exported";
    } catch (const Failure& failure) {
        EXPECT_EQ(ToQString(failure.description()),
                  QStringLiteral(
                      "「R07.qdx」を出力できませんでした。ファイル「%1」に書き込めませんでした。")
                      .arg(exchangePath(QStringLiteral("R07.qdx"))));
    }
    EXPECT_EQ(ReadBytes(target), (Bytes{'k', 'e', 'e', 'p'}));
    // The link itself must survive too, neither replaced by a regular file nor pointed elsewhere.
    EXPECT_EQ(QFileInfo(exchangePath(QStringLiteral("R07.qdx"))).symLinkTarget(), target);
    EXPECT_EQ(filesHere(), QStringList{QStringLiteral("R07.qdx")});
}

// A name stored with control characters, which the editor no longer takes, still exports: each is
// an underscore in the file name, and the record inside keeps them.
TEST_F(ExchangeTest, ControlCharactersOfTheNameAreUnderscoresInTheFileName) {
    // The tab, 0x1B and 0x7F each become one underscore, while the printable "[31m" after 0x1B
    // stays, which gives "a_b_[31mc_".
    gRetBlocks[0].Records[7].Name.setText(u"a\tb\x1b[31mc\x7f");
    GSub_ExportDetail();
    EXPECT_EQ(filesHere(), QStringList{QStringLiteral("a_b_[31mc_.qdx")});
    SelectIndex(8);
    ASSERT_TRUE(GSub_ImportDetail(exchangePath(QStringLiteral("a_b_[31mc_.qdx"))));
    EXPECT_EQ(ToQString(gRetBlocks[0].Records[8].Name.text()), QStringLiteral("a\tb\x1b[31mc\x7f"));
}

// clang-format off
const std::array<QString, 8> kUnusableNames{{
    QStringLiteral("a/b"), QStringLiteral("../up"), QStringLiteral("a\\b"),
    QStringLiteral("."), QStringLiteral(".."), QStringLiteral("..."),
    QStringLiteral("C:name"), QString(300, QChar(u'長')),
}};
// clang-format on

class UnusableNameTest : public ExchangeTest, public testing::WithParamInterface<QString> {};

// Covers separators, names of dots only, a colon and a name of 300 characters. Only the start and
// end of the message are compared, since the name quoted between them differs from case to case.
TEST_P(UnusableNameTest, WritesNothingAndSaysWhy) {
    gRetBlocks[0].Records[7].Name.setText(ViewOf(GetParam()));
    try {
        GSub_ExportDetail();
        FAIL() << "exported";
    } catch (const Failure& failure) {
        EXPECT_TRUE(ToQString(failure.description()).startsWith(QStringLiteral("武将名「")));
        EXPECT_TRUE(ToQString(failure.description())
                        .endsWith(QStringLiteral("」はファイル名に使えません。")));
    }
    EXPECT_TRUE(filesHere().isEmpty());
    // The name "../up" would land beside the test's folder, where filesHere cannot see it, so that
    // place is checked separately.
    EXPECT_FALSE(QFileInfo::exists(directory.path() + QStringLiteral("/../up.qdx")));
}

INSTANTIATE_TEST_SUITE_P(Names, UnusableNameTest, testing::ValuesIn(kUnusableNames));

// One malformed file; what is printed when its case fails, since the bytes alone would not tell
// which it was.
struct BadExchangeFile {
    const char* what;
    Bytes bytes;
};

// clang-format off
const std::array<BadExchangeFile, 4> kBadFiles{{
    {"empty",                {}},
    {"without its TextEnd",  {'A', 0x20, 0x1B, 0x6B, 0x1B, 0x48, 0x20, 0x05, 0x05, 0x05, 0x05, 0x05}},
    {"without terminators",  {'A', 'B', 'C'}},
    {"with an empty name",   RecordBytes("", "f", "b", "t")},
}};
// clang-format on

class BadExchangeFileTest : public ExchangeTest,
                            public testing::WithParamInterface<BadExchangeFile> {};

TEST_P(BadExchangeFileTest, IsRefusedAndTheRecordStays) {
    // A copy, unlike a reference into the block, so a record changed in part before the refusal
    // would differ from it.
    const RetRecord before = gRetBlocks[0].Records[7];
    WriteBytes(exchangePath(QStringLiteral("bad.qdx")), GetParam().bytes);
    EXPECT_FALSE(GSub_ImportDetail(exchangePath(QStringLiteral("bad.qdx")))) << GetParam().what;
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, QStringLiteral("入力ファイルが不正です。"));
    EXPECT_EQ(platform.messages[0].buttons, 16);
    EXPECT_EQ(platform.messages[0].title, kInputError);
    EXPECT_EQ(gRetBlocks[0].Records[7], before);
}

INSTANTIATE_TEST_SUITE_P(Files, BadExchangeFileTest, testing::ValuesIn(kBadFiles));

// The .qdx ending is not enough: a folder so named gets the same prompt as a file with malformed
// contents, and the program is not ended.
TEST_F(ExchangeTest, ADirectoryIsNotAnExchangeFile) {
    ASSERT_TRUE(QDir(directory.path()).mkdir(QStringLiteral("folder.qdx")));
    EXPECT_FALSE(GSub_ImportDetail(exchangePath(QStringLiteral("folder.qdx"))));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, QStringLiteral("入力ファイルが不正です。"));
    EXPECT_EQ(platform.endCount, 0);
}

// No file is created under this name. The prompt and the buttons value (48, not 16) set a missing
// file apart from a malformed one, while the title is the same.
TEST_F(ExchangeTest, AVanishedFileIsToldAndTheProgramGoesOn) {
    const RetRecord before = gRetBlocks[0].Records[7];
    EXPECT_FALSE(GSub_ImportDetail(exchangePath(QStringLiteral("gone.qdx"))));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, QStringLiteral("指定されたファイルは存在しません。"));
    EXPECT_EQ(platform.messages[0].buttons, 48);
    EXPECT_EQ(platform.messages[0].title, kInputError);
    EXPECT_EQ(platform.endCount, 0);
    EXPECT_EQ(gRetBlocks[0].Records[7], before);
}

}  // namespace
