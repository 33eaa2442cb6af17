/*
 * Checks how archive bytes turn into a head entry and blocks of records, and back, without
 * touching a file. DecodeArchive and EncodeArchive work on the whole container, while
 * ReadArchiveEntries and PutArchiveEntries work on entries already unpacked. Damaged entries must
 * raise InputRefused with the message listed beside them in kBadArchives.
 */
#include "biography/ArchiveBytes.h"

#include <gtest/gtest.h>

#include "biography/SampleArchive.h"
#include "codec/Ls11Failure.h"
#include "common/Failure.h"
#include "tests/support/BadArchives.h"

namespace {

TEST(ArchiveBytesTest, AnArchiveDecodesAndEncodesBackByteForByte) {
    const Bytes file = MakeSampleArchive(3);
    LoadedArchive archive = DecodeArchive(file);
    ASSERT_EQ(archive.blocks.size(), 3u);
    EXPECT_EQ(archive.headEntry, MakeSampleEntries(3)[0]);
    EXPECT_EQ(archive.blocks[0].Records[10].Name.text(), u"*朧月霞城道円");
    EXPECT_EQ(EncodeArchive(archive), file);
}

TEST(ArchiveBytesTest, ASaveWritesFreshOffsetPairs) {
    EntryList entries{{0x01}, NumberedBlock("A", true)};
    // The first two records take 54 bytes, so 200 + 54 = 254; the high byte of the offset is
    // already 0.
    entries[1][0] = 0xFE;  // slot 0 read from offset 254, where record A02 starts
    LoadedArchive archive = ReadArchiveEntries(entries);
    EXPECT_EQ(archive.blocks[0].Offsets[0].RecordStart, 254);
    EXPECT_EQ(archive.blocks[0].Records[0].Name.text(), u"A02");
    // Saving also rewrites the offsets inside archive.blocks, so slot 0 goes from 254 back to 200
    // while its record stays A02.
    const EntryList saved = PutArchiveEntries(archive.headEntry, archive.blocks);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(archive.blocks[0].Offsets[0].RecordStart, 200);
    EXPECT_EQ(ReadArchiveEntries(saved).blocks[0].Records[0].Name.text(), u"A02");
}

class BadArchiveBytesTest : public testing::TestWithParam<BadArchive> {};

TEST_P(BadArchiveBytesTest, IsRefusedWithTheBlockAndRecord) {
    try {
        ReadArchiveEntries(GetParam().entries);
        ADD_FAILURE() << GetParam().what;
    } catch (const InputRefused& refusal) {
        EXPECT_EQ(refusal.message(), GetParam().refusal) << GetParam().what;
    }
}

INSTANTIATE_TEST_SUITE_P(Archives, BadArchiveBytesTest, testing::ValuesIn(kBadArchives));

TEST(ArchiveBytesTest, AContainerWithoutABlockIsNoArchive) {
    // The first entry is always taken as the head entry, so a lone block leaves no blocks.
    EXPECT_THROW(DecodeArchive(Container({NumberedBlock("A", true)})), NoBlockInArchive);
    EXPECT_THROW(ReadArchiveEntries({}), Failure);
}

TEST(ArchiveBytesTest, BytesThatAreNoContainerRaiseTheCodecFailure) {
    EXPECT_THROW(DecodeArchive(ToBytes("not an archive")), ls11::Failure);
}

}  // namespace
