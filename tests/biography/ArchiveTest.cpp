/*
 * Runs loads and saves against a real file in a temporary directory, along two paths.
 * Sub_ReadBfile and GSub_SaveBfile keep their state in gHeadEntry and gRetBlocks, whereas
 * LoadArchiveFrom and SaveArchiveTo pass a LoadedArchive around. A test writes the archive first,
 * loads it, may edit records, saves, and then compares the entries or bytes on disk. Failed loads
 * are seen as ProgramEnded plus one message recorded by platform; failed saves must leave both the
 * file and the edits in memory as they were.
 */
#include "biography/BlockLayout.h"
#include "biography/desktop/Archive.h"

#include <QDir>

#include "biography/EditorMessages.h"
#include "biography/SampleArchive.h"
#include "common/desktop/AvailableMemoryTesting.h"
#include "common/desktop/QtText.h"
#include "common/desktop/UnexpectedError.h"
#include "tests/biography/ArchiveFixture.h"
#include "tests/codec/ContainerBuilder.h"
#include "tests/support/BadArchives.h"
#include "tests/support/BitWriter.h"

namespace {

const QString kInvalidInput = QStringLiteral("入力ファイルが不正です。");
const QString kInputError = QStringLiteral("入力エラー");
const QString kUnexpectedTitle = QString::fromUtf8(kUnexpectedErrorTitle);

using ArchiveTest = ArchiveFixture;

TEST_F(ArchiveTest, SavingWithoutEditsWritesTheLoadedEntriesBack) {
    const EntryList entries = MakeSampleEntries(3);
    writeArchive(entries);
    Sub_ReadBfile({});
    ASSERT_EQ(gRetBlocks.size(), 3u);
    EXPECT_EQ(ToQString(gRetBlocks[0].Records[10].Name.text()), QStringLiteral("*朧月霞城道円"));
    ASSERT_TRUE(GSub_SaveBfile());
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(savedEntries(), entries);
    EXPECT_EQ(ReadBytes(archivePath()), Container(entries));
}

TEST_F(ArchiveTest, LoadCallsTheListFillingOnceTheStateIsComplete) {
    writeArchive({{0x01}, NumberedBlock("A", true)});
    // Stays 0 if the callback is not run or runs before the blocks are filled, so 1 proves the
    // order.
    std::size_t blocksSeen = 0;
    Sub_ReadBfile([&] { blocksSeen = gRetBlocks.size(); });
    EXPECT_EQ(blocksSeen, 1u);
    EXPECT_EQ(gHeadEntry, Bytes{0x01});
}

TEST_F(ArchiveTest, RecordsAreReadWhereverTheIndexPointsAndSavedInTheNormalLayout) {
    // Slot s points at record 49 - s, and slots 40 to 49 share one record; TextStart is junk.
    const std::vector<Bytes> records = NumberedRecords("R");
    std::array<RetOffset, kSlotsPerBlock> index{};
    std::vector<std::int32_t> positions;
    // With the 200-byte index in front, these 7 bytes put the first record at 207 instead of the
    // usual 200.
    Bytes body(7, 0xEE);  // bytes that no record reaches
    for (const Bytes& record : records) {
        // Offsets count from the start of the block, not of the body, hence the added index size.
        positions.push_back(static_cast<std::int32_t>(kBlockIndexSize + body.size()));
        AppendTo(body, record);
    }
    // Slot 0 gets record 49, slot 39 gets record 10, and slots 40 to 49 get record 0. Records 1 to
    // 9 are left with no slot pointing at them.
    for (int s = 0; s < kSlotsPerBlock; ++s)
        index[static_cast<std::size_t>(s)] = {
            positions[static_cast<std::size_t>(s < 40 ? 49 - s : 0)], 0xBEEF};
    writeArchive({{0x7F}, BlockEntry(index, body), NumberedBlock("B", true)});

    LoadedArchive archive = LoadArchiveFrom(archivePath());
    ASSERT_EQ(archive.blocks.size(), 2u);
    EXPECT_EQ(ToQString(archive.blocks[0].Records[0].Name.text()), QStringLiteral("R49"));
    EXPECT_EQ(ToQString(archive.blocks[0].Records[39].Name.text()), QStringLiteral("R10"));
    EXPECT_EQ(ToQString(archive.blocks[0].Records[45].Name.text()), QStringLiteral("R00"));
    // Loading keeps the junk TextStart as read; only the save below replaces it with a computed
    // one.
    EXPECT_EQ(archive.blocks[0].Offsets[3].TextStart, 0xBEEF);

    ASSERT_TRUE(SaveArchiveTo(archive, archivePath()));
    // A save writes one record per slot in slot order, so the shared record 0 appears ten times
    // and the unreferenced ones are dropped.
    std::vector<Bytes> expected;
    for (int s = 0; s < kSlotsPerBlock; ++s)
        expected.push_back(records[static_cast<std::size_t>(s < 40 ? 49 - s : 0)]);
    const EntryList saved = savedEntries();
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0], Bytes{0x7F});
    EXPECT_EQ(saved[1], NormalBlock(expected, NumberedTextStarts("R"), false));
    EXPECT_EQ(saved[2], NumberedBlock("B", true));
    EXPECT_EQ(archive.blocks[0].Offsets[0].RecordStart, 200);
    EXPECT_EQ(archive.blocks[0].Offsets[0].TextStart, 200 + NumberedTextStarts("R")[0]);
}

TEST_F(ArchiveTest, ARegisteredBlockSavesAsTheNewLastBlock) {
    writeArchive({{0x01, 0x02}, NumberedBlock("A", true)});
    LoadedArchive archive = LoadArchiveFrom(archivePath());
    archive.blocks.push_back(NewRegisteredBlock());
    ASSERT_TRUE(SaveArchiveTo(archive, archivePath()));

    const EntryList saved = savedEntries();
    ASSERT_EQ(saved.size(), 3u);
    // Block A was loaded in the form of a last block, but must be saved in the other form now that
    // a block follows it.
    EXPECT_EQ(saved[1], NumberedBlock("A", false));
    // The records end at 2273, and the last block carries one more zero byte after them.
    ASSERT_EQ(saved[2].size(), 2273u + 1u);
    EXPECT_EQ(saved[2].back(), 0x00);
    // clang-format off
    const std::array<std::pair<std::size_t, std::array<std::uint8_t, 4>>, 2> pairs{{
        {0,  {200 & 0xFF, 200 >> 8, 230 & 0xFF, 230 >> 8}},
        {49, {2231 & 0xFF, 2231 >> 8, 2264 & 0xFF, 2264 >> 8}},
    }};
    // clang-format on
    for (const auto& [slot, bytes] : pairs) {
        // Each slot takes four bytes, RecordStart then TextStart, low byte first: 2231 is 0x08B7
        // and is stored as B7 08.
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(saved[2][4 * slot + i], bytes[i]) << slot;
    }
    EXPECT_EQ(archive.blocks[1].Offsets[49].TextStart, 2264);
}

// Runs the same damaged entries as the byte-level tests, here through a file and once for each way
// of loading.
class BadArchiveTest : public ArchiveFixture, public testing::WithParamInterface<BadArchive> {};

TEST_P(BadArchiveTest, EndsWithTheInputErrorAndLeavesNoState) {
    writeArchive(GetParam().entries);
    const Bytes before = ReadBytes(archivePath());
    // Without these leftovers the checks for empty globals would pass even if a failed load
    // cleared nothing.
    gHeadEntry = {0x01};  // what an earlier load left
    gRetBlocks.resize(2);
    EXPECT_THROW(Sub_ReadBfile({}), ProgramEnded) << GetParam().what;
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, kInvalidInput);
    EXPECT_EQ(platform.messages[0].buttons, 16);
    EXPECT_EQ(platform.messages[0].title, kInputError);
    EXPECT_TRUE(gRetBlocks.empty());
    EXPECT_TRUE(gHeadEntry.empty());
    EXPECT_EQ(ReadBytes(archivePath()), before);
}

TEST_P(BadArchiveTest, TheCommandLineLoadSaysWhichBlockAndRecordBroke) {
    writeArchive(GetParam().entries);
    EXPECT_THROW(LoadArchiveFrom(archivePath()), ProgramEnded) << GetParam().what;
    ASSERT_EQ(platform.messages.size(), 1u);
    // The refusal text follows the general message on a line of its own; the editor's load above
    // shows only the general message.
    EXPECT_EQ(platform.messages[0].prompt,
              kInvalidInput + QStringLiteral("\r\n") + QString::fromUtf16(GetParam().refusal));
}

INSTANTIATE_TEST_SUITE_P(Archives, BadArchiveTest, testing::ValuesIn(kBadArchives));

// The command-line load decodes as the editor's does: entries that claim more than can be had
// end in the out-of-memory report, and one that does not decode is no archive.
TEST_F(ArchiveTest, TheCommandLineLoadHasTheEditorsMemoryLimit) {
    // Three entries claiming 32 MiB each ask for 96 MiB, over this limit of 64 MiB, although their
    // packed data is tiny.
    SetAvailableMemoryForTesting(64u << 20);
    const Bytes one = BitWriter().weyl(1).bytes();
    WriteBytes(archivePath(), ThreeEntries(one, 32u << 20, one, 32u << 20, one, 32u << 20));
    EXPECT_THROW(LoadArchiveFrom(archivePath()), ProgramEnded);
    // The override outlives the call, so it has to be lifted before the next load and for later
    // tests.
    SetAvailableMemoryForTesting(std::nullopt);
    ASSERT_EQ(platform.messages.size(), 1u);
    const QStringList lines = platform.messages[0].prompt.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], QStringLiteral("メモリが不足しています。"));
    EXPECT_EQ(lines[2], QStringLiteral("Fnc_DecodeDictVal"));
    EXPECT_EQ(platform.messages[0].title, kUnexpectedTitle);

    // The recorder keeps adding messages, so the count of one below needs an empty list.
    platform.messages.clear();
    WriteBytes(archivePath(), Bytes{'n', 'o'});
    EXPECT_THROW(LoadArchiveFrom(archivePath()), ProgramEnded);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].prompt.startsWith(
        QStringLiteral("LS11 のアーカイブとして読めません。ファイルが 272 バイトより短く")))
        << platform.messages[0].prompt.toStdString();
    EXPECT_EQ(platform.messages[0].title, kInputError);
}

TEST_F(ArchiveTest, ASingleEntryArchiveIsAnUnexpectedError) {
    // The only entry is taken as the head entry, leaving no block. This load reports that as an
    // unexpected error, not as the input error used for damaged blocks.
    writeArchive({NumberedBlock("A", true)});
    EXPECT_THROW(Sub_ReadBfile({}), ProgramEnded);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].prompt.startsWith(
        QStringLiteral("予期せぬエラーが発生しました。\r\n")));
    EXPECT_TRUE(platform.messages[0].prompt.endsWith(QStringLiteral("\r\nGFnc_GetDword\r\n")));
    EXPECT_EQ(platform.messages[0].buttons, 16);
    EXPECT_EQ(platform.messages[0].title, kUnexpectedTitle);
    EXPECT_TRUE(gRetBlocks.empty());
}

TEST_F(ArchiveTest, AMissingArchiveEndsTheProgram) {
    EXPECT_THROW(Sub_ReadBfile({}), ProgramEnded);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, QStringLiteral("指定されたファイルは存在しません。"));
    EXPECT_EQ(platform.messages[0].buttons, 48);
    EXPECT_EQ(platform.messages[0].title, kInputError);
}

// Block 2 filled so that TextStart of its slot 49 is exactly 65535: records of 13 + t bytes,
// slot 49's text-start offset 10, so records 0 to 48 hold 65535 - 200 - 10 bytes.
class FullBlockTest : public ArchiveFixture {
protected:
    void SetUp() override {
        ArchiveFixture::SetUp();
        std::vector<Bytes> records;
        // 13 bytes for each of the first 49 records are taken off here, which leaves 64688 bytes
        // of text to share out.
        std::size_t left = 65535 - 200 - 10 - 49 * 13;
        for (int s = 0; s < 49; ++s) {
            // Slot 0 absorbs the remainder of the division: 64688 / 49 gives 1320 for the other 48
            // records and 1328 for slot 0. Record 49 then starts at 65525, and its text at 65535.
            const std::size_t text = s == 0 ? left - 48 * (left / 49) : left / 49;
            records.push_back(RecordBytes("N", "", "", std::string(text, 'x')));
        }
        // Only the two starts must fit in 16 bits, so the length of the last text does not count.
        records.push_back(RecordBytes("N", "", "", std::string(300, 'y')));  // may run past 65535
        writeArchive({{0x00},
                      NumberedBlock("A", false),
                      NormalBlock(records, std::vector<std::int32_t>(kSlotsPerBlock, 10), true)});
        archive = LoadArchiveFrom(archivePath());
        ASSERT_EQ(archive.blocks.size(), 2u);
        before = ReadBytes(archivePath());
    }
    LoadedArchive archive;
    Bytes before;
};

TEST_F(FullBlockTest, SavesWithTheLargestOffset) {
    ASSERT_TRUE(SaveArchiveTo(archive, archivePath()));
    EXPECT_EQ(archive.blocks[1].Offsets[49].TextStart, 65535);
    // Bytes 198 and 199 are the last two of the index, holding the TextStart of slot 49.
    EXPECT_EQ(savedEntries()[2][4 * 49 + 2], 0xFF);
    EXPECT_EQ(savedEntries()[2][4 * 49 + 3], 0xFF);
}

// Taking the field as a template argument gives each one a plain function, which fits the table of
// function pointers below.
template <auto Field>
void AppendLetter(RetRecord& record) {
    (record.*Field).setText((record.*Field).text() + u'z');
}

TEST_F(FullBlockTest, OneByteMoreIsReportedAndChangesNothing) {
    // clang-format off
    const std::array<std::pair<std::size_t, void (*)(RetRecord&)>, 5> grown{{
        {0,  &AppendLetter<&RetRecord::Text>},     {48, &AppendLetter<&RetRecord::Text>},
        {49, &AppendLetter<&RetRecord::Name>},     {49, &AppendLetter<&RetRecord::Furigana>},
        {49, &AppendLetter<&RetRecord::BirthYear>},
    }};
    // clang-format on
    for (const auto& [slot, grow] : grown) {
        platform.messages.clear();
        const std::vector<RetBlock> loaded = archive.blocks;
        grow(archive.blocks[1].Records[slot]);
        const std::vector<RetBlock> edited = archive.blocks;

        // The editor's save refuses it as an input error; the command-line save leaves it to the
        // verb.
        gHeadEntry = archive.headEntry;
        // The editor's save reads the globals, so the same edit is handed to both saves.
        gRetBlocks = archive.blocks;
        EXPECT_FALSE(GSub_SaveBfile()) << slot;
        try {
            SaveArchiveTo(archive, archivePath());
            ADD_FAILURE() << "not raised at " << slot;
        } catch (const BlockTooLong& tooLong) {
            // Block numbers in errors count from 1, so blocks[1] is block 2.
            EXPECT_EQ(tooLong.block(), 2u);
        }
        // The single message comes from the editor's save; SaveArchiveTo only throws and must add
        // none.
        ASSERT_EQ(platform.messages.size(), 1u);
        const QString& report = platform.messages[0].prompt;
        EXPECT_TRUE(
            report.startsWith(QStringLiteral("ブロック 2 (番号 0050 から 0099) の記録が "
                                             "65535 バイトを超えるため保存できません。")))
            << report.toStdString();
        EXPECT_EQ(platform.messages[0].title, kInputError);
        EXPECT_EQ(platform.messages[0].buttons, 48);
        EXPECT_EQ(platform.endCount, 0);
        EXPECT_EQ(ReadBytes(archivePath()), before);
        // Both copies must keep the edit but still hold the offsets of the last load, so a refused
        // save may not leave half-computed ones behind.
        for (const std::vector<RetBlock>* kept : {&archive.blocks, &gRetBlocks}) {
            EXPECT_TRUE((*kept)[1].Records == edited[1].Records);
            EXPECT_EQ((*kept)[1].Offsets[49].TextStart, loaded[1].Offsets[49].TextStart);
        }
        // Goes back to the block that fits exactly, so that each case exceeds the limit by its own
        // byte alone.
        archive.blocks = loaded;
    }
}

TEST_F(ArchiveTest, AFailedWriteIsReportedAndKeepsTheEdits) {
    writeArchive({{0x00}, NumberedBlock("A", true)});
    Sub_ReadBfile({});
    gRetBlocks[0].Records[3].Text.setText(u"書き換えた列伝");
    // The archive's place is taken by a directory, which no write can replace.
    ASSERT_TRUE(QFile::remove(archivePath()));
    ASSERT_TRUE(QDir(directory.path()).mkdir(QStringLiteral("bfile.qdt")));

    EXPECT_FALSE(GSub_SaveBfile());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].prompt.endsWith(QStringLiteral("\r\nGSub_SaveFile\r\n")));
    EXPECT_EQ(platform.messages[0].buttons, 16);
    // Unlike a failed load, a failed write does not end the program, so the user's edits survive
    // in gRetBlocks.
    EXPECT_EQ(platform.endCount, 0);
    EXPECT_EQ(ToQString(gRetBlocks[0].Records[3].Text.text()), QStringLiteral("書き換えた列伝"));
    EXPECT_TRUE(QFileInfo(archivePath()).isDir());
}

}  // namespace
