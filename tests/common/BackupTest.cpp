/*
 * Exercises the copies that ArchiveBackups makes before a save replaces an archive: a .bak that
 * each run takes afresh and an .orig that is made once and then left alone. A test calls
 * keepBefore, writes new content in place of the real save and calls saved(), after which the same
 * run no longer renews its .bak. keepBefore returns the paths it wrote, so an empty list means
 * that nothing was copied. If a copy cannot be made it throws, and the archive must not be
 * replaced.
 */
#include "common/desktop/Backup.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "common/Failure.h"
#include "common/desktop/FileIoTesting.h"
#include "common/desktop/QtText.h"
#include "tests/support/ProgramStateGuard.h"

namespace {

// An archive "v1" with permissions 0640 in a folder of its own; save() stands for the save that
// follows keepBefore.
class Backups : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        write("bfile.qdt", "v1");
        // The mode of a new file depends on the umask, so it is set outright; the copies are
        // compared with it.
        ASSERT_EQ(::chmod(native("bfile.qdt").constData(), 0640), 0);
    }

    QString path(const QString& name) const { return dir_.filePath(name); }
    QByteArray native(const QString& name) const { return QFile::encodeName(path(name)); }
    // Truncates in place, so an existing file keeps its permissions, and a link would be written
    // through.
    void write(const QString& name, const QByteArray& content) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    // A file that cannot be opened reads as empty, so a missing copy fails a comparison with "v1"
    // just as a wrong one does.
    QByteArray read(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The mask drops the file type bits and keeps the permission bits with setuid, setgid and
    // sticky. A failed stat gives 0.
    mode_t permissions(const QString& name) const {
        struct stat file {};
        return ::stat(native(name).constData(), &file) == 0 ? file.st_mode & 07777 : 0;
    }
    // Hidden files are listed too, so that a leftover temporary file would show up in an exact
    // comparison.
    QStringList entries() const {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // The order matters: the copy has to be taken while the old content is still there, and
    // saved() comes after the write because it tells the run that the archive has really changed.
    void save(ArchiveBackups& run, const QByteArray& content) {
        run.keepBefore(path("bfile.qdt"));
        write("bfile.qdt", content);
        run.saved();
    }

    QTemporaryDir dir_;
    ProgramStateGuard state_;
};

TEST_F(Backups, TheFirstSaveKeepsBothCopiesWithTheArchivesPermissions) {
    ArchiveBackups run;
    EXPECT_EQ(run.keepBefore(path("bfile.qdt")),
              (QStringList{path("bfile.qdt.bak"), path("bfile.qdt.orig")}));
    for (const char* copy : {"bfile.qdt.bak", "bfile.qdt.orig"}) {
        EXPECT_EQ(read(copy), "v1") << copy;
        EXPECT_EQ(permissions(copy), 0640u) << copy;
    }
    EXPECT_EQ(entries(), (QStringList{"bfile.qdt", "bfile.qdt.bak", "bfile.qdt.orig"}));
}

// The .bak holds the archive as it was before the run changed it; .orig as it first was.
TEST_F(Backups, LaterSavesKeepTheRunsBakAndANewRunTakesItAfreshButNeverTheOrig) {
    ArchiveBackups first;
    save(first, "v2");
    // The file now reads "v2", but the run has saved once already, so its .bak must go on holding
    // "v1", the state before the run.
    EXPECT_EQ(first.keepBefore(path("bfile.qdt")), QStringList());
    write("bfile.qdt", "v3");
    EXPECT_EQ(read("bfile.qdt.bak"), "v1");

    // A second object stands for a new run and knows nothing of the first one's save, so it copies
    // "v3" over the old .bak. The .orig exists and is left out of the returned list.
    ArchiveBackups second;
    EXPECT_EQ(second.keepBefore(path("bfile.qdt")), QStringList{path("bfile.qdt.bak")});
    EXPECT_EQ(read("bfile.qdt.bak"), "v3");
    EXPECT_EQ(read("bfile.qdt.orig"), "v1");
}

// A save that failed replaced nothing: the next attempt keeps the same file again.
TEST_F(Backups, AFailedSaveLeavesTheBakDueAtTheNextAttempt) {
    ArchiveBackups run;
    run.keepBefore(path("bfile.qdt"));
    // Without this the .bak would read "v1" from the first call whether or not the second call
    // copied again.
    write("bfile.qdt.bak", "stale");
    EXPECT_EQ(run.keepBefore(path("bfile.qdt")), QStringList{path("bfile.qdt.bak")});
    EXPECT_EQ(read("bfile.qdt.bak"), "v1");
}

TEST_F(Backups, AnOrigAlreadyThereIsNeverOverwrittenNorWrittenThrough) {
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString outside = elsewhere.filePath("outside");
    // The link's target does not exist, so a check that follows links would take the name for free
    // and a plain write would create the file outside.
    ASSERT_TRUE(QFile::link(outside, path("bfile.qdt.orig")));
    ArchiveBackups run;
    EXPECT_EQ(run.keepBefore(path("bfile.qdt")), QStringList{path("bfile.qdt.bak")});
    EXPECT_FALSE(QFile::exists(outside));
    EXPECT_EQ(QFileInfo(path("bfile.qdt.orig")).symLinkTarget(), outside);
}

TEST_F(Backups, NothingIsKeptBeforeTheFileExists) {
    ArchiveBackups run;
    EXPECT_EQ(run.keepBefore(path("new.qdt")), QStringList());
    EXPECT_EQ(entries(), (QStringList{"bfile.qdt"}));
}

// The save replaces a link's target, so the copies are of the target, beside it, under the
// archive's own name.
TEST_F(Backups, ALinkAsTheArchiveIsKeptBesideItsTarget) {
    QTemporaryDir game;
    ASSERT_TRUE(game.isValid());
    const QString target = game.filePath("game.qdt");
    // The fixture's archive is moved away first, which frees its name for the link.
    ASSERT_TRUE(QFile::rename(path("bfile.qdt"), target));
    ASSERT_TRUE(QFile::link(target, path("bfile.qdt")));
    ArchiveBackups run;
    // The copies take their folder from the target and their name from the link, so they are
    // bfile.qdt.bak and bfile.qdt.orig beside game.qdt.
    const QString named = game.filePath("bfile.qdt");
    EXPECT_EQ(run.keepBefore(path("bfile.qdt")), (QStringList{named + ".bak", named + ".orig"}));
    EXPECT_EQ(entries(), QStringList{"bfile.qdt"});
    QFile bak(named + ".bak");
    ASSERT_TRUE(bak.open(QIODevice::ReadOnly));
    EXPECT_EQ(bak.readAll(), "v1");
}

// The save must stop before anything is replaced, and the message says which copy failed.
TEST_F(Backups, ACopyThatCannotBeWrittenIsAFailureNamingIt) {
    const QString notSaved =
        QStringLiteral("\r\nバックアップを残せないため、保存を取りやめました。");
    const QString bak = path("bfile.qdt.bak");
    const QString cannotWrite =
        QStringLiteral("ファイル「%1」に書き込めませんでした。").arg(bak) + notSaved;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString outside = elsewhere.filePath("outside");
    enum class Block { ReadOnlyFolder, LinkAtBak, FolderAtBak };
    // clang-format off
    const struct { const char* what; Block block; QString message; } cases[] = {
        {"a folder that keeps its names", Block::ReadOnlyFolder,
         QStringLiteral("フォルダー「%1」は追加のみか変更不可の属性が付いていて、中のファイルを"
                        "置き換えられないため、保存できません。").arg(dir_.path()) + notSaved},
        {"a link at the .bak",   Block::LinkAtBak,      cannotWrite},
        {"a folder at the .bak", Block::FolderAtBak,
         QStringLiteral("「%1」はフォルダーになっているため上書きできません。").arg(bak) + notSaved},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Declared inside the loop, so the simulated refusal ends with its round and does not
        // reach the cases after it.
        std::optional<ScopedSaveHooks> hooks;
        switch (c.block) {
            case Block::ReadOnlyFolder:
                // Root writes in a read-only folder all the same: the refusal is simulated too.
                ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0555), 0);
                hooks.emplace(SaveHooks{.folderKeepsNames = [](int) { return true; }});
                break;
            case Block::LinkAtBak:
                // The target is missing, so writing through the link would create it, which the
                // check on outside below would show.
                ASSERT_TRUE(QFile::link(outside, bak));
                break;
            case Block::FolderAtBak:
                ASSERT_TRUE(QDir(dir_.path()).mkdir("bfile.qdt.bak"));
                break;
        }
        ArchiveBackups run;
        try {
            run.keepBefore(path("bfile.qdt"));
            // A non-fatal failure lets the round go on to restore the folder's permissions.
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind(), FailureKind::FileAccess) << c.what;
            EXPECT_EQ(ToQString(failure.description()), c.message) << c.what;
        }
        // This has to come before the clean-up: nothing can be removed from a folder without write
        // permission, neither the blocks below nor the temporary folder at the end.
        ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0700), 0);
        // No .orig may be left either: a failed .bak stops the whole step.
        EXPECT_FALSE(QFile::exists(path("bfile.qdt.orig"))) << c.what;
        EXPECT_FALSE(QFile::exists(outside)) << c.what;
        // At most one of these two finds something to remove, the link or the folder, so their
        // results are not checked. The next case needs the name free.
        QFile::remove(bak);
        QDir(dir_.path()).rmdir("bfile.qdt.bak");
    }
}

}  // namespace
