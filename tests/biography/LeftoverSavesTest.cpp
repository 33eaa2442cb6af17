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
// leaves part of it, which start-up used to keep for good. The saves of the backups leave theirs
// as well, which nothing used to remove.
TEST_F(LeftoverSavesTest, ASaveStoppedWholeOrPartWayIsCleanedUpByTheNextHolder) {
    SaveHooks stopBeforeRename;
    stopBeforeRename.rename = [](int folder, const char* from, const char* to) -> int {
        if (to[0] != '.') throw HardStop{};
        return ::renameat(folder, from, folder, to);
    };
    SaveHooks stopWhileWriting;
    stopWhileWriting.write = [](QIODevice& file, const char* data, qint64) -> qint64 {
        file.write(data, 5);
        throw HardStop{};
    };
    for (const char* saved : {"bfile.qdt", "bfile.qdt.bak", "bfile.qdt.orig"}) {
        for (const SaveHooks& stop : {stopBeforeRename, stopWhileWriting}) {
            WriteBytes(archivePath(), archive());
            {
                const ScopedSaveHooks hooks(stop);
                EXPECT_THROW(SaveCopyOf(archivePath(), archive(),
                                        directory.filePath(QString::fromUtf8(saved))),
                             HardStop);
            }
            ASSERT_EQ(filesIn(directory.path()).size(), 2) << saved;
            RemoveLeftoverSaves(archivePath());
            EXPECT_EQ(filesIn(directory.path()), QStringList{QStringLiteral("bfile.qdt")}) << saved;
            EXPECT_EQ(ReadBytes(archivePath()), archive());
        }
    }
}

struct LeftoverName {
    const char* name;
    bool removed;
};

// The archive mod.qdt, the one whose leftovers are looked for; the name bfile.qdt is no
// different from any other.
// clang-format off
const LeftoverName kLeftoverNames[] = {
    {".mod.qdt.torva-tmp-aB3xYz0123ZZ",       true},
    {".mod.qdt.torva-tmp-000000000000",       true},
    {".mod.qdt.bak.torva-tmp-aB3xYz0123ZZ",   true},
    {".mod.qdt.orig.torva-tmp-aB3xYz0123ZZ",  true},
    {"mod.qdt.torva-backup",                  false},  // a person's copy, in the old form
    {"mod.qdt.torva-aB3xYz",                  false},
    {"mod.qdt.bak",                           false},
    {"mod.qdt.orig",                          false},
    {".mod.qdt.torva-tmp-short",              false},
    {".mod.qdt.torva-tmp-aB3xYz0123ZZZ",      false},
    {".mod.qdt.torva-tmp-aB3xYz-123ZZ",       false},
    {"mod.qdt.torva-tmp-aB3xYz0123ZZ",        false},
    {".mod.qdt.bak.torva-tmp-short",          false},
    {".mod.qdt.old.torva-tmp-aB3xYz0123ZZ",   false},
    {".mod.qdt.bak.bak.torva-tmp-aB3xYz0123", false},
    {".bfile.qdt.torva-tmp-aB3xYz0123ZZ",     false},  // another archive's, in the same folder
    {".other.qdt.torva-tmp-aB3xYz0123ZZ",     false},
    {"mod.qdt",                               false},
};
// clang-format on

TEST_F(LeftoverSavesTest, OnlyNamesOfExactlyTheTemporaryFormOfTheArchiveOrItsBackupsAreRemoved) {
    QStringList kept;
    for (const LeftoverName& file : kLeftoverNames) {
        WriteBytes(directory.filePath(QString::fromUtf8(file.name)), archive());
        if (!file.removed) kept << QString::fromUtf8(file.name);
    }
    RemoveLeftoverSaves(directory.filePath(QStringLiteral("mod.qdt")));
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

// Saves through a link to the game's archive leave their temporary files beside the target;
// the backups there are named after the link.
TEST_F(LeftoverSavesTest, LooksBesideTheArchiveThatALinkLeadsTo) {
    QTemporaryDir game;
    ASSERT_TRUE(game.isValid());
    WriteBytes(game.filePath(QStringLiteral("game.qdt")), archive());
    WriteBytes(game.filePath(QStringLiteral(".game.qdt.torva-tmp-left01left01")), archive());
    WriteBytes(game.filePath(QStringLiteral(".bfile.qdt.torva-tmp-left02left02")), archive());
    WriteBytes(game.filePath(QStringLiteral(".bfile.qdt.bak.torva-tmp-left03left03")), archive());
    WriteBytes(game.filePath(QStringLiteral(".game.qdt.bak.torva-tmp-left04left04")), archive());
    ASSERT_TRUE(QFile::link(game.filePath(QStringLiteral("game.qdt")), archivePath()));
    RemoveLeftoverSaves(archivePath());
    EXPECT_EQ(filesIn(game.path()),
              (QStringList{QStringLiteral(".bfile.qdt.torva-tmp-left02left02"),
                           QStringLiteral(".game.qdt.bak.torva-tmp-left04left04"),
                           QStringLiteral("game.qdt")}));
}

}  // namespace
