#include "biography/LeftoverSaves.h"

#include <QDir>
#include <QFile>

#include "ArchiveFixture.h"
#include "common/FileIo.h"
#include "common/FileIoTesting.h"

namespace {

// Stands for the program being stopped: nothing after the throw runs, nothing catches it.
struct HardStop {};

class LeftoverSavesTest : public ArchiveFixture {
protected:
    void TearDown() override {
        SetSaveRenameForTesting({});
        ArchiveFixture::TearDown();
    }
    Bytes archive() const { return Container({{1, 2, 3}, {4, 5, 6, 7}}); }
    QStringList filesIn(const QString& folder) const {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
};

TEST_F(LeftoverSavesTest, ASaveStoppedBeforeItsRenameIsCleanedUpAtTheNextStart) {
    WriteBytes(archivePath(), archive());
    SetSaveRenameForTesting([](int, const char*, const char*) -> int { throw HardStop{}; });
    EXPECT_THROW(GSub_SaveFile(archive(), QStringLiteral("bfile.qdt"), true), HardStop);
    SetSaveRenameForTesting({});
    ASSERT_EQ(filesIn(directory.path()).size(), 2);

    RemoveLeftoverSaves();
    EXPECT_EQ(filesIn(directory.path()), QStringList{QStringLiteral("bfile.qdt")});
}

TEST_F(LeftoverSavesTest, OnlyOurNamesWithAWholeArchiveInsideAreRemoved) {
    const Bytes whole = archive();
    const Bytes cut(whole.begin(), whole.end() - 1);
    // clang-format off
    const struct { const char* name; const Bytes& content; bool removed; } files[] = {
        {"bfile.qdt.torva-aB3xYz",  whole, true},
        {"bfile.qdt.torva-000000",  whole, true},
        {"bfile.qdt.torva-cut123",  cut,   false},
        {"bfile.qdt.torva-txt456",  Bytes{'a', 'b'}, false},
        {"bfile.qdt.backup",        whole, false},
        {"bfile.qdt.torva-short",   whole, false},
        {"bfile.qdt.torva-toolong", whole, false},
        {"bfile.qdt.torva-ab-def",  whole, false},
        {"other.qdt.torva-aB3xYz",  whole, false},
        {"bfile.qdt",               whole, false},
    };
    // clang-format on
    QStringList kept;
    for (const auto& file : files) {
        WriteBytes(directory.filePath(QString::fromUtf8(file.name)), file.content);
        if (!file.removed) kept << QString::fromUtf8(file.name);
    }
    RemoveLeftoverSaves();
    kept.sort();
    EXPECT_EQ(filesIn(directory.path()), kept);
}

// Saves through a link to the game's archive leave their temporary files beside the target.
TEST_F(LeftoverSavesTest, LooksBesideTheArchiveThatALinkLeadsTo) {
    QTemporaryDir game;
    ASSERT_TRUE(game.isValid());
    WriteBytes(game.filePath(QStringLiteral("game.qdt")), archive());
    WriteBytes(game.filePath(QStringLiteral("game.qdt.torva-left01")), archive());
    WriteBytes(game.filePath(QStringLiteral("bfile.qdt.torva-left02")), archive());
    ASSERT_TRUE(QFile::link(game.filePath(QStringLiteral("game.qdt")), archivePath()));
    RemoveLeftoverSaves();
    EXPECT_EQ(filesIn(game.path()),
              (QStringList{QStringLiteral("bfile.qdt.torva-left02"), QStringLiteral("game.qdt")}));
}

}  // namespace
