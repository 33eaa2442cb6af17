#include "common/desktop/ArchiveLock.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

namespace {

// Two locks of one process stand for two writers: each lock is its own open folder.
TEST(ArchiveLock, OneWriterAtATimePerFolderUntilTheHolderLetsGo) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString archive = folder.filePath(QStringLiteral("bfile.qdt"));
    std::optional<ArchiveLock> first(std::in_place, archive);
    EXPECT_TRUE(first->held());
    EXPECT_FALSE(first->heldElsewhere());
    {
        // Another archive of the folder shares the lock.
        const ArchiveLock second(folder.filePath(QStringLiteral("other.qdt")));
        EXPECT_FALSE(second.held());
        EXPECT_TRUE(second.heldElsewhere());
    }
    first.reset();
    const ArchiveLock after(archive);
    EXPECT_TRUE(after.held());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}

// A save through a link replaces the link's target, so the target's folder is the one locked.
TEST(ArchiveLock, ALinkAtTheNameLocksTheFolderOfItsTarget) {
    QTemporaryDir program, game;
    ASSERT_TRUE(program.isValid() && game.isValid());
    const QString target = game.filePath(QStringLiteral("game.qdt"));
    ASSERT_TRUE(QFile::link(target, program.filePath(QStringLiteral("bfile.qdt"))));
    const ArchiveLock throughLink(program.filePath(QStringLiteral("bfile.qdt")));
    ASSERT_TRUE(throughLink.held());
    EXPECT_TRUE(ArchiveLock(target).heldElsewhere());
    EXPECT_TRUE(ArchiveLock(program.filePath(QStringLiteral("x.qdt"))).held());
}

TEST(ArchiveLock, AMissingFolderIsNeitherHeldNorHeldElsewhere) {
    const ArchiveLock lock(QStringLiteral("/nonexistent-folder-of-torva/bfile.qdt"));
    EXPECT_FALSE(lock.held());
    EXPECT_FALSE(lock.heldElsewhere());
}

}  // namespace
