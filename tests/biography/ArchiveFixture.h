#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "biography/desktop/ModTorva.h"
#include "tests/support/ArchiveBuilder.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ProgramStateGuard.h"
#include "tests/support/RecordingPlatform.h"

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
