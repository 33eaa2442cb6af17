// Records that hold codes with a second spelling: shown as Windows shows them, written back as
// they were stored.
#include "biography/desktop/Archive.h"
#include "biography/desktop/Exchange.h"
#include "common/desktop/QtText.h"
#include "tests/biography/ArchiveFixture.h"
#include "tests/support/SecondSpellings.h"

namespace {

// Each test starts from an archive that was written to disk and read back into gRetBlocks, so an
// expected byte can be checked against what was really loaded.
class SecondSpellingTest : public ArchiveFixture {
protected:
    void SetUp() override {
        ArchiveFixture::SetUp();
        // The first entry is the head and the second the only record block; the tests index
        // gRetBlocks[0], so the setup stops unless exactly one block was read.
        loaded = {{0x00, 0x11}, SpelledBlock()};
        writeArchive(loaded);
        Sub_ReadBfile({});
        ASSERT_EQ(gRetBlocks.size(), 1u);
    }

    // The bytes of record slot in the saved archive.
    Bytes savedRecord(std::size_t slot) {
        // Entry 1 begins with a table of offsets four bytes apart, of which the low two are read,
        // low byte first: 0x2C 0x01 gives 300. A record ends where the next one starts, so slot 2
        // reads its start at bytes 8 and 9 and its end at 12 and 13.
        const Bytes block = savedEntries().at(1);
        const auto start = static_cast<std::size_t>(block[4 * slot] | block[4 * slot + 1] << 8);
        const auto end = static_cast<std::size_t>(block[4 * slot + 4] | block[4 * slot + 5] << 8);
        return Bytes(block.begin() + static_cast<std::ptrdiff_t>(start),
                     block.begin() + static_cast<std::ptrdiff_t>(end));
    }

    EntryList loaded;
};

// The parameter is both an index into kSecondSpellings and the slot of the record that holds that
// spelling.
class SecondSpellingFieldsTest : public SecondSpellingTest,
                                 public testing::WithParamInterface<std::size_t> {};

TEST_P(SecondSpellingFieldsTest, EveryFieldShowsTheCharacter) {
    const SpelledRecord expected = SpelledRecordAt(GetParam());
    const RetRecord& record = gRetBlocks[0].Records[GetParam()];
    EXPECT_EQ(record.Name.text(), expected.shownName);
    EXPECT_EQ(record.Furigana.text(), expected.shownFurigana);
    EXPECT_EQ(record.BirthYear.text(), expected.shownBirthYear);
    EXPECT_EQ(record.Text.text(), expected.shownText);
}

INSTANTIATE_TEST_SUITE_P(Codes, SecondSpellingFieldsTest,
                         testing::Range<std::size_t>(0, kSecondSpellings.size()));

TEST_F(SecondSpellingTest, AnUnchangedSaveIsByteIdentical) {
    ASSERT_TRUE(GSub_SaveBfile());
    EXPECT_EQ(savedEntries(), loaded);
}

TEST_F(SecondSpellingTest, EditsKeepTheStoredSpellingOfUntouchedCharacters) {
    for (std::size_t k = 0; k < kSecondSpellings.size(); ++k) {
        RetRecord& record = gRetBlocks[0].Records[k];
        record.Name.setText(record.Name.text() + u'丸');                      // a rename
        // The appended character is new to the cell and is saved as c.written, while the
        // characters before it keep the code they were read with.
        record.Text.setText(record.Text.text() + kSecondSpellings[k].shown);  // an append
        record.Furigana.setText(u'ｲ' + record.Furigana.text().substr(1));     // the code replaced
        record.BirthYear.setText(u"16" + record.BirthYear.text().substr(2));
    }
    ASSERT_TRUE(GSub_SaveBfile());
    for (std::size_t k = 0; k < kSecondSpellings.size(); ++k) {
        const SecondSpelling& c = kSecondSpellings[k];
        SpelledRecord r = SpelledRecordAt(k);
        AppendTo(r.name, {0x8A, 0xDB});  // 丸
        AppendTo(r.text, c.written);
        r.furigana = {0xB2, 0xB1};  // ｲｱ
        // Two digits are set above, but only the second byte differs, because the stored year
        // already starts with 1.
        r.birthYear[1] = '6';
        EXPECT_EQ(savedRecord(k), RecordBytes(r.name, r.furigana, r.birthYear, r.text)) << k;
    }
}

TEST_F(SecondSpellingTest, ExportAndImportMoveTheStoredBytes) {
    SelectIndex(2);
    GSub_ExportDetail();
    const QString file = directory.filePath(QStringLiteral("≒名.qdx"));
    EXPECT_EQ(ReadBytes(file), SpelledRecordBytes(2));

    // The import goes into another record than the one exported, so equal bytes at slot 30 can
    // only have come through the file.
    SelectIndex(30);
    ASSERT_TRUE(GSub_ImportDetail(file));
    ASSERT_TRUE(GSub_SaveBfile());
    EXPECT_EQ(savedRecord(30), SpelledRecordBytes(2));
}

TEST_F(SecondSpellingTest, ASpecialSurnameNameExportsUnderItsCharacters) {
    // The name of record 0 starts with an asterisk, which Windows does not allow in a file name,
    // so the expected file name goes without it.
    SelectIndex(0);
    GSub_ExportDetail();
    EXPECT_EQ(ReadBytes(directory.filePath(QStringLiteral("朧月霞城纊名.qdx"))),
              SpelledRecordBytes(0));
}

}  // namespace
