#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "biography/ModTorva.h"
#include "support/ArchiveBuilder.h"
#include "support/ProgramStateGuard.h"
#include "support/RecordingPlatform.h"

// A program directory of its own, a fresh program state with the codec object created as
// start-up creates it, and a platform that records messages.
class ArchiveFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(directory.isValid());
        gCodec = std::make_unique<clsLS11>();
    }

    QString archivePath() const { return directory.filePath(QStringLiteral("bfile.qdt")); }
    void writeArchive(const EntryList& entries) { WriteBytes(archivePath(), Container(entries)); }
    EntryList savedEntries() const { return clsLS11().DecodeLS11(ReadBytes(archivePath())); }

    QTemporaryDir directory;
    ProgramStateGuard state{directory.path()};
    RecordingPlatform platform;
};

// 50 records named prefix00 … prefix49 with a biography of textSize letters each.
inline std::vector<Bytes> NumberedRecords(const std::string& prefix, std::size_t textSize = 4) {
    std::vector<Bytes> records;
    for (int s = 0; s < kSlotsPerBlock; ++s) {
        const std::string name = prefix + (s < 10 ? "0" : "") + std::to_string(s);
        records.push_back(RecordBytes(name, "furi", "1500", std::string(textSize, 'x')));
    }
    return records;
}

// The text-start offset of each record of NumberedRecords.
inline std::vector<std::int32_t> NumberedTextStarts(const std::string& prefix) {
    return std::vector<std::int32_t>(
        kSlotsPerBlock, static_cast<std::int32_t>(prefix.size() + 2 + 3 + 4 + 3 + 4 + 3));
}
