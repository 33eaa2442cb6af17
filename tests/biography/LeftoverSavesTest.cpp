#include "biography/desktop/LeftoverSaves.h"

#include <QDir>
#include <QFile>

#include "biography/desktop/ArchiveRun.h"
#include "common/desktop/ArchiveLock.h"
#include "common/desktop/FileIo.h"
#include "common/desktop/FileIoTesting.h"
#include "tests/biography/ArchiveFixture.h"

namespace {

// Stands for the program being stopped: nothing after the throw runs, nothing catches it.
struct HardStop {};

class LeftoverSavesTest : public ArchiveFixture {
protected:
    Bytes archive() const { return Container({{1, 2, 3}, {4, 5, 6, 7}}); }
    QStringList filesIn(const QString& folder) const {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
};

// A save stopped before its rename leaves its temporary file whole; one stopped while writing
// leaves part of it, which start-up used to keep for good.
TEST_F(LeftoverSavesTest, ASaveStoppedWholeOrPartWayIsCleanedUpAtTheNextStart) {
    SaveHooks stopBeforeRename;
    stopBeforeRename.rename = [](int folder, const char* from, const char* to) -> int {
        if (QByteArray(to) == "bfile.qdt") throw HardStop{};
        return ::renameat(folder, from, folder, to);
    };
    SaveHooks stopWhileWriting;
    stopWhileWriting.write = [](QIODevice& file, const char* data, qint64) -> qint64 {
        file.write(data, 5);
        throw HardStop{};
    };
    for (const SaveHooks& stop : {stopBeforeRename, stopWhileWriting}) {
        WriteBytes(archivePath(), archive());
        {
            const ScopedSaveHooks hooks(stop);
            EXPECT_THROW(GSub_SaveFile(archive(), QStringLiteral("bfile.qdt"), true), HardStop);
        }
        ASSERT_EQ(filesIn(directory.path()).size(), 2);
        RemoveLeftoverSaves();
        EXPECT_EQ(filesIn(directory.path()), QStringList{QStringLiteral("bfile.qdt")});
        EXPECT_EQ(ReadBytes(archivePath()), archive());
    }
}

TEST_F(LeftoverSavesTest, OnlyNamesOfExactlyTheTemporaryFormAreRemoved) {
    // clang-format off
    const struct { const char* name; bool removed; } files[] = {
        {".bfile.qdt.torva-tmp-aB3xYz0123ZZ",  true},
        {".bfile.qdt.torva-tmp-000000000000",  true},
        {"bfile.qdt.torva-backup",             false},  // a person's copy, in the old form
        {"bfile.qdt.torva-aB3xYz",             false},
        {"bfile.qdt.bak",                      false},
        {"bfile.qdt.orig",                     false},
        {".bfile.qdt.torva-tmp-short",         false},
        {".bfile.qdt.torva-tmp-aB3xYz0123ZZZ", false},
        {".bfile.qdt.torva-tmp-aB3xYz-123ZZ",  false},
        {"bfile.qdt.torva-tmp-aB3xYz0123ZZ",   false},
        {".other.qdt.torva-tmp-aB3xYz0123ZZ",  false},
        {"bfile.qdt",                          false},
    };
    // clang-format on
    QStringList kept;
    for (const auto& file : files) {
        WriteBytes(directory.filePath(QString::fromUtf8(file.name)), archive());
        if (!file.removed) kept << QString::fromUtf8(file.name);
    }
    RemoveLeftoverSaves();
    kept.sort();
    EXPECT_EQ(filesIn(directory.path()), kept);
}

// Another writer of the archive may be in the middle of a save: its temporary file is no
// leftover.
TEST_F(LeftoverSavesTest, StartUpRemovesThemOnlyWhenItGetsTheArchivesLock) {
    WriteBytes(archivePath(), archive());
    const QString temporary =
        directory.filePath(QStringLiteral(".bfile.qdt.torva-tmp-writing00000"));
    WriteBytes(temporary, Bytes{1, 2});
    {
        const ArchiveLock otherWriter(archivePath());
        ASSERT_TRUE(otherWriter.held());
        HoldArchiveForRun();
        EXPECT_TRUE(QFile::exists(temporary));
        ResetArchiveRun();
    }
    HoldArchiveForRun();
    EXPECT_FALSE(QFile::exists(temporary));
}

// Saves through a link to the game's archive leave their temporary files beside the target.
TEST_F(LeftoverSavesTest, LooksBesideTheArchiveThatALinkLeadsTo) {
    QTemporaryDir game;
    ASSERT_TRUE(game.isValid());
    WriteBytes(game.filePath(QStringLiteral("game.qdt")), archive());
    WriteBytes(game.filePath(QStringLiteral(".game.qdt.torva-tmp-left01left01")), archive());
    WriteBytes(game.filePath(QStringLiteral(".bfile.qdt.torva-tmp-left02left02")), archive());
    ASSERT_TRUE(QFile::link(game.filePath(QStringLiteral("game.qdt")), archivePath()));
    RemoveLeftoverSaves();
    EXPECT_EQ(filesIn(game.path()),
              (QStringList{QStringLiteral(".bfile.qdt.torva-tmp-left02left02"),
                           QStringLiteral("game.qdt")}));
}

}  // namespace
