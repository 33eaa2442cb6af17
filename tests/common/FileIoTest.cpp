/*
 * Checks reading and saving of whole files in a real temporary directory, with hooks that watch
 * single steps of a save or make them fail. As pinned down here, a save first refuses targets and
 * folders that cannot be replaced, then renames a still empty temporary file as a probe, writes
 * the bytes into it, renames it onto the target and flushes the folder. A failure before the final
 * rename leaves the old file and no temporary one; a failed flush after it still counts as saved.
 * Hooks and the unchanged-file guard are scoped objects that must be in place before the save.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <array>
#include <cerrno>
#include <climits>

#include "common/Failure.h"
#include "common/ProcName.h"
#include "common/desktop/FileIo.h"
#include "common/desktop/FileIoTesting.h"
#include "common/desktop/QtText.h"
#include "common/desktop/ReplaceFile.h"
#include "tests/support/ProgramStateGuard.h"
#include "tests/support/RecordingPlatform.h"

namespace {

// Each test works in a fresh directory that stands in for the program directory.
class FileIo : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString path(const QString& name) const { return dir_.filePath(name); }
    void write(const QString& name, const QByteArray& content) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray read(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Sorted by name, hidden files included. FIFOs are left out, as that would need QDir::System.
    QStringList entries() const {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Must stay ahead of state_, which is built from its path: members are constructed in the
    // order of declaration and destroyed in reverse.
    QTemporaryDir dir_;
    ProgramStateGuard state_{dir_.path()};
};

TEST_F(FileIo, ReadsWholeFilesFromTheProgramDirectoryOrAsGiven) {
    write("one.bin", QByteArray("\x7f", 1));
    // The length is given because the content starts with a zero byte, at which a plain string
    // would end.
    write("data.bin", QByteArray("\x00\x01\xff", 3));
    // With true the name is looked up in the program directory; with false the path is used as it
    // stands.
    EXPECT_EQ(GFnc_ReadFile("one.bin", true), (Bytes{0x7f}));
    EXPECT_STREQ(gProcName, "GFnc_ReadFile");
    EXPECT_EQ(GFnc_ReadFile(path("data.bin"), false), (Bytes{0x00, 0x01, 0xff}));
}

TEST_F(FileIo, NoOrdinaryFileEndsTheProgramWithTheMessage) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.qdt"));
    for (const auto& [name, inProgramDirectory] : {std::pair{QStringLiteral("missing.qdt"), true},
                                                   {QStringLiteral("folder.qdt"), true},
                                                   {QStringLiteral("missing.qdt"), false}}) {
        // A new platform for each name, so that the count of messages starts at zero.
        RecordingPlatform platform;
        // ProgramEnded stands for the end of the program, unlike the Failure that an empty file
        // gives the caller. A folder is treated like a missing file.
        EXPECT_THROW(GFnc_ReadFile(name, inProgramDirectory), ProgramEnded) << name.toStdString();
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].prompt,
                  QStringLiteral("指定されたファイルは存在しません。"));
        EXPECT_EQ(platform.messages[0].buttons, 48);
        EXPECT_EQ(platform.messages[0].title, QStringLiteral("入力エラー"));
    }
}

TEST_F(FileIo, EmptyFileIsAFailureToTheCaller) {
    write("empty.bin", QByteArray());
    try {
        GFnc_ReadFile("empty.bin", true);
        FAIL();
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.kind(), FailureKind::FileAccess);
        EXPECT_TRUE(ToQString(failure.description()).contains(path("empty.bin")));
    }
}

TEST_F(FileIo, SaveReplacesALongerFileExactly) {
    write("bfile.qdt", QByteArray(1000, 'o'));
    // Parentheses, not braces: this is ten bytes of 0x5A, whereas braces would make two bytes. The
    // old file has 1000 bytes, so any tail left of it would show.
    const Bytes bytes(10, 0x5A);
    GSub_SaveFile(bytes, "bfile.qdt", true);
    EXPECT_STREQ(gProcName, "GSub_SaveFile");
    EXPECT_EQ(read("bfile.qdt"), QByteArray(10, 0x5A));
    GSub_SaveFile({1, 2}, path("new.qdx"), false);
    EXPECT_EQ(read("new.qdx"), QByteArray("\x01\x02", 2));
    EXPECT_EQ(entries(), (QStringList{"bfile.qdt", "new.qdx"}));
}

TEST_F(FileIo, ReadOnlyFileRefusesTheSaveAndStaysAsItWas) {
    write("bfile.qdt", "old");
    // A rename needs write permission on the folder, not on the file it replaces, so the system
    // alone would let this save through. The refusal has to come from a look at the file itself.
    ASSERT_TRUE(
        QFile::setPermissions(path("bfile.qdt"), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    try {
        GSub_SaveFile({1, 2, 3}, "bfile.qdt", true);
        FAIL();
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.kind(), FailureKind::FileAccess);
        EXPECT_TRUE(ToQString(failure.description()).contains(path("bfile.qdt")));
    }
    EXPECT_EQ(read("bfile.qdt"), QByteArray("old"));
    EXPECT_EQ(entries(), QStringList{"bfile.qdt"});
}

// Writing used to delete the old file first, so a write that failed part-way lost it.
TEST_F(FileIo, WriteFailingPartWayKeepsTheOldFileAndLeavesNoTemporaryFile) {
    // clang-format off
    struct Case { const char* what; qint64 failAfter; };
    const Case cases[] = {
        {"fails before the first byte", 0},
        {"fails after some bytes",      700},
        {"fails one byte short",        4095},
    };
    // clang-format on
    for (const Case& c : cases) {
        write("bfile.qdt", "the old archive");
        // The hook holds a reference to this, so it is declared before hooks and outlives it.
        qint64 budget = c.failAfter;
        const ScopedSaveHooks hooks(
            {.write = [&budget](QIODevice& file, const char* data, qint64 size) -> qint64 {
                // Acts like a disk that fills up. With a budget of 4095 for 4096 bytes the first
                // call takes 4095 and reports a short count, and a further call for the last byte
                // gets -1. With a budget of 0 the very first call fails.
                if (budget == 0) return -1;
                const qint64 n = std::min(size, budget);
                budget -= n;
                return file.write(data, n);
            }});
        // One byte more than the largest budget, so no case can complete the write.
        EXPECT_THROW(GSub_SaveFile(Bytes(4096, 0xAB), "bfile.qdt", true), Failure) << c.what;
        EXPECT_EQ(read("bfile.qdt"), QByteArray("the old archive")) << c.what;
        EXPECT_EQ(entries(), QStringList{"bfile.qdt"}) << c.what;
    }
}

TEST_F(FileIo, UncreatablePathIsAFailure) {
    // The parent folders are missing, and the save neither creates them nor leaves anything
    // behind.
    EXPECT_THROW(GSub_SaveFile({1}, path("no/such/dir/file.qdx"), false), Failure);
    EXPECT_EQ(entries(), QStringList());
}

// The rename was the last step: a power loss after it could still lose it.
TEST_F(FileIo, SaveFlushesTheFolderOnceTheNewFileHasItsName) {
    write("bfile.qdt", "old");
    QByteArray atFlush;
    const ScopedSaveHooks hooks({.flushFolder = [&](int folder) {
        // Reads the file under its final name at the moment of the flush: "new" shows that the
        // rename came first. If the flush were never asked for, atFlush would stay empty and the
        // comparison below would fail.
        atFlush = read("bfile.qdt");
        return ::fsync(folder);
    }});
    GSub_SaveFile({'n', 'e', 'w'}, "bfile.qdt", true);
    EXPECT_EQ(atFlush, QByteArray("new"));
}

// Which rename fails: none, the one of the still empty temporary file, or the final one.
enum class FailingRename { None, Probe, Final };

struct StepFault {
    const char* what;
    FailingRename rename;
    // EIO means that the flush was tried and failed, so the user is told that the save is not
    // confirmed. EINVAL is what fsync gives where a descriptor cannot be synchronised at all; that
    // passes without a message.
    int flushErrno;  // 0: the folder flush succeeds
    bool saved;
    const char* contentAfter;
    // Can be true only together with saved: the new file has its name by then, and only its
    // survival of a power loss is in doubt.
    bool toldNotConfirmed;
};
// A failed flush of the folder after the rename used to be a failed save, although the file
// was new: the editor then took its own save for another program's at the next one.
// clang-format off
constexpr std::array kStepFaults{
    StepFault{"the empty file cannot be renamed",    FailingRename::Probe, 0,      false, "old", false},
    StepFault{"the final rename fails",              FailingRename::Final, 0,      false, "old", false},
    StepFault{"the folder flush fails",              FailingRename::None,  EIO,    true,  "new", true},
    StepFault{"the folder cannot be flushed at all", FailingRename::None,  EINVAL, true,  "new", false},
};
// clang-format on

class SaveStepFault : public FileIo, public testing::WithParamInterface<StepFault> {};

TEST_P(SaveStepFault, FailsBeforeTheRenameOrSavesAndLeavesNoTemporaryFile) {
    const StepFault& fault = GetParam();
    write("bfile.qdt", "old");
    bool wrote = false;
    SaveHooks hooks;
    hooks.write = [&](QIODevice& file, const char* data, qint64 size) {
        wrote = true;
        return file.write(data, size);
    };
    hooks.rename = [&](int folder, const char* from, const char* to) {
        // The hook gets bare names relative to the folder's descriptor. The rename whose
        // destination is the archive's name is the final one; any other is the probe of the empty
        // file.
        const bool final = QByteArray(to) == "bfile.qdt";
        // For a Probe fault the first rename gives EPERM and the save ends there. For a Final
        // fault the first goes through to renameat and the second fails. With None neither
        // matches.
        if (fault.rename == (final ? FailingRename::Final : FailingRename::Probe)) {
            errno = EPERM;
            return -1;
        }
        return ::renameat(folder, from, folder, to);
    };
    // Left unset when the flush should succeed, so that the ordinary flush runs.
    if (fault.flushErrno != 0)
        hooks.flushFolder = [&](int) {
            errno = fault.flushErrno;
            return -1;
        };
    const ScopedSaveHooks installed(hooks);
    // Collects the notice that a saved but unconfirmed file causes; in the other cases it must
    // stay empty.
    RecordingPlatform platform;
    if (fault.saved) {
        EXPECT_NO_THROW(GSub_SaveFile({'n', 'e', 'w'}, "bfile.qdt", true));
    } else {
        try {
            GSub_SaveFile({'n', 'e', 'w'}, "bfile.qdt", true);
            // Non-fatal, so the checks on content and leftovers still run.
            ADD_FAILURE() << "the save did not fail";
        } catch (const Failure& failure) {
            EXPECT_EQ(
                ToQString(failure.description()),
                QStringLiteral("ファイル「%1」に書き込めませんでした。").arg(path("bfile.qdt")));
        }
    }
    // Nothing is written before the folder has shown that it lets its files be renamed.
    EXPECT_EQ(wrote, fault.rename != FailingRename::Probe);
    // When the final rename fails all bytes have been written, but to the temporary file, so the
    // old content is still in place.
    EXPECT_EQ(read("bfile.qdt"), QByteArray(fault.contentAfter));
    EXPECT_EQ(entries(), QStringList{"bfile.qdt"});
    if (fault.toldNotConfirmed) {
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].prompt, NotConfirmedMessage(path("bfile.qdt")));
        EXPECT_EQ(platform.messages[0].buttons, 48);
        EXPECT_EQ(platform.messages[0].title, QStringLiteral("書き込みの確認"));
    } else {
        EXPECT_TRUE(platform.messages.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, SaveStepFault, testing::ValuesIn(kStepFaults));

// A person's own copy named like the old temporary files ("bfile.qdt.torva-backup") was taken
// for a leftover; the name of a temporary file is now one nobody types.
TEST_F(FileIo, TheTemporaryFileIsHiddenAndNamedAsNoPersonNamesAFile) {
    write("bfile.qdt", "old");
    QStringList during;
    const ScopedSaveHooks hooks({.write = [&](QIODevice& file, const char* data, qint64 size) {
        // The list is taken while the save writes, the time at which the temporary file and the
        // old archive exist side by side.
        during = entries();
        return file.write(data, size);
    }});
    GSub_SaveFile({'n', 'e', 'w'}, "bfile.qdt", true);
    ASSERT_EQ(during.size(), 2);
    // The list is sorted by name and a dot comes before letters, so the temporary file is first
    // and the archive second.
    EXPECT_EQ(during[1], "bfile.qdt");
    const QString& temporary = during[0];
    EXPECT_TRUE(temporary.startsWith(".bfile.qdt.torva-tmp-")) << temporary.toStdString();
    // The prefix is derived from the archive's path, so a leftover can be matched to the archive
    // it belongs to.
    EXPECT_TRUE(IsSaveTemporaryName(temporary, SaveTemporaryPrefix(path("bfile.qdt"))));
    EXPECT_EQ(entries(), QStringList{"bfile.qdt"});
}

// Sets or clears the append-only attribute of a folder; false where that is not permitted.
bool SetAppendOnly(const QString& folder, bool on) {
    // The attribute is changed through a descriptor of the folder itself; O_DIRECTORY makes the
    // open fail on anything else.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    // Only the append-only bit changes; the folder's other attributes are written back as they
    // were read.
    flags = on ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
    // Skipped if the flags could not be read: flags would then still start from 0, and writing it
    // would clear the other attributes.
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}

QString FolderKeepsNamesMessage(const QString& folder) {
    return QStringLiteral(
               "フォルダー「%1」は追加のみか変更不可の属性が付いていて、中のファイルを"
               "置き換えられないため、保存できません。")
        .arg(folder);
}

// In an append-only folder every failed save used to leave a whole copy of the archive that
// nothing could remove; the refusal named the file, not the folder that was the cause.
TEST_F(FileIo, AnAppendOnlyFolderRefusesEverySaveBeforeWritingAnything) {
    write("bfile.qdt", "old");
    // Setting the attribute takes a privilege and a file system that supports it, so a refusal
    // skips the test instead of failing it.
    if (!SetAppendOnly(dir_.path(), true))
        GTEST_SKIP() << "the append-only attribute cannot be set here";
    // Repeated because leftovers would add up: one file per refused save would show in the list.
    for (int save = 0; save < 3; ++save) {
        try {
            GSub_SaveFile({'n', 'e', 'w'}, "bfile.qdt", true);
            ADD_FAILURE() << "save " << save << " did not fail";
        } catch (const Failure& failure) {
            EXPECT_EQ(ToQString(failure.description()), FolderKeepsNamesMessage(dir_.path()));
        }
    }
    // The list is taken while the attribute is still set and compared after it is cleared. The
    // clearing must come before any check that could end the test, since the temporary directory
    // cannot be deleted while its names are kept.
    const QStringList left = entries();
    ASSERT_TRUE(SetAppendOnly(dir_.path(), false));
    EXPECT_EQ(left, QStringList{"bfile.qdt"});
    EXPECT_EQ(read("bfile.qdt"), QByteArray("old"));
}

// Where the attributes cannot be set, the folder's answer is simulated: nothing may be created.
TEST_F(FileIo, AFolderWhoseAttributesKeepItsNamesIsNeverWrittenIn) {
    write("bfile.qdt", "old");
    int renames = 0;
    const ScopedSaveHooks hooks({.rename =
                                     [&](int folder, const char* from, const char* to) {
                                         // Counts and then really renames, so that a save which
                                         // got this far would behave as usual. A count of 0 means
                                         // that not even the probe was tried.
                                         ++renames;
                                         return ::renameat(folder, from, folder, to);
                                     },
                                 .folderKeepsNames = [](int) { return true; }});
    EXPECT_THROW(GSub_SaveFile({'n', 'e', 'w'}, "bfile.qdt", true), Failure);
    EXPECT_EQ(renames, 0);
    EXPECT_EQ(entries(), QStringList{"bfile.qdt"});
}

// Whether there is a file before the save, whether another writer writes one while the save
// writes its temporary file, and which file the guard watches.
struct GuardCase {
    const char* what;
    bool fileBefore;
    bool otherWriterMeanwhile;
    // A guard concerns its own path only. In the last case it watches other.qdt, so the other
    // writer's "theirs" in bfile.qdt is replaced without objection.
    const char* guarded;
    bool saved;
};
// A forced import that landed between the editor's check and its rename used to be overwritten
// without a question.
// clang-format off
constexpr std::array kGuardCases{
    GuardCase{"nobody else writes",                true,  false, "bfile.qdt", true},
    GuardCase{"another writer rewrites the file",  true,  true,  "bfile.qdt", false},
    GuardCase{"nobody else creates the file",      false, false, "bfile.qdt", true},
    GuardCase{"another writer creates the file",   false, true,  "bfile.qdt", false},
    GuardCase{"the guard watches another file",    true,  true,  "other.qdt", true},
};
// clang-format on

class SaveGuard : public FileIo, public testing::WithParamInterface<GuardCase> {};

TEST_P(SaveGuard, ReplacesOnlyTheFileThatIsStillAsRead) {
    const GuardCase& c = GetParam();
    // Without a file beforehand, its absence is the state that the guard remembers, and a file
    // that appears during the save counts as a change.
    if (c.fileBefore) write("bfile.qdt", "old");
    const ScopedSaveHooks hooks({.write = [&](QIODevice& file, const char* data, qint64 size) {
        // Runs while the temporary file is being written, after the checks at the start of the
        // save, so only a comparison made just before the final rename can notice it.
        if (c.otherWriterMeanwhile) write("bfile.qdt", "theirs");
        return file.write(data, size);
    }});
    // The identity has to be taken before the save starts. The guard is not passed to
    // GSub_SaveFile; it applies for as long as it is in scope.
    const SaveOnlyIfUnchanged guard(path(c.guarded), IdentityOf(path(c.guarded)));
    if (c.saved) {
        EXPECT_NO_THROW(GSub_SaveFile({'n', 'e', 'w'}, "bfile.qdt", true)) << c.what;
        EXPECT_EQ(read("bfile.qdt"), QByteArray("new")) << c.what;
    } else {
        try {
            GSub_SaveFile({'n', 'e', 'w'}, "bfile.qdt", true);
            ADD_FAILURE() << c.what << ": the save did not fail";
        } catch (const ChangedBeforeSave& changed) {
            EXPECT_EQ(ToQString(changed.description()),
                      QStringLiteral("ファイル「%1」は読み込んだ後にほかのプログラムで書き換え"
                                     "られたため、保存を取りやめました。")
                          .arg(path("bfile.qdt")));
        }
        // The other writer's content must survive, not the content from before the save.
        EXPECT_EQ(read("bfile.qdt"), QByteArray("theirs")) << c.what;
    }
    EXPECT_EQ(entries(), QStringList{"bfile.qdt"}) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Writers, SaveGuard, testing::ValuesIn(kGuardCases));

// A read-only archive or a folder that keeps its names used to have its backups written first
// and only then refuse the save.
TEST_F(FileIo, AnUnreplaceableFileIsRefusedBeforeAnythingIsWritten) {
    write("open.qdt", "old");
    write("locked.qdt", "old");
    ASSERT_TRUE(QFile::setPermissions(path("locked.qdt"), QFileDevice::ReadOwner));
    EXPECT_NO_THROW(RefuseUnreplaceable(path("open.qdt")));
    // A name without a file has nothing to protect and passes, so a first save is possible.
    EXPECT_NO_THROW(RefuseUnreplaceable(path("new.qdt")));
    try {
        RefuseUnreplaceable(path("locked.qdt"));
        ADD_FAILURE() << "a read-only file was not refused";
    } catch (const Failure& failure) {
        EXPECT_EQ(ToQString(failure.description()),
                  QStringLiteral("ファイル「%1」は読み取り専用のため上書きできません。")
                      .arg(path("locked.qdt")));
    }
    // Installed only now, because open.qdt had to pass above. The same file is then refused on
    // account of its folder alone.
    const ScopedSaveHooks hooks({.folderKeepsNames = [](int) { return true; }});
    try {
        RefuseUnreplaceable(path("open.qdt"));
        ADD_FAILURE() << "a folder that keeps its names was not refused";
    } catch (const Failure& failure) {
        EXPECT_EQ(ToQString(failure.description()), FolderKeepsNamesMessage(dir_.path()));
    }
    // The check must not leave a trace, whether it passes or refuses.
    EXPECT_EQ(entries(), (QStringList{"locked.qdt", "open.qdt"}));
}

// A folder or a FIFO at the name used to be reported as a read-only file.
TEST_F(FileIo, SomethingOtherThanAFileAtTheNameHasItsOwnMessage) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.qdt"));
    // Opening a FIFO for writing waits until a reader opens it, so the kind of file has to be
    // found out before any such open.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.qdt")).constData(), 0644), 0);
    // clang-format off
    const std::pair<const char*, QString> cases[] = {
        {"folder.qdt", QStringLiteral("「%1」はフォルダーになっているため上書きできません。")},
        {"fifo.qdt",   QStringLiteral("「%1」は通常のファイルではないため上書きできません。")},
    };
    // clang-format on
    for (const auto& [name, message] : cases) {
        try {
            GSub_SaveFile({1}, name, true);
            ADD_FAILURE() << name;
        } catch (const Failure& failure) {
            EXPECT_EQ(ToQString(failure.description()), message.arg(path(name)));
        }
    }
    // The folder must still be one: the save may not remove it to make room for its file.
    EXPECT_TRUE(QFileInfo(path("folder.qdt")).isDir());
    // entries() would leave out the FIFO, so this list adds QDir::System.
    EXPECT_EQ(QDir(dir_.path())
                  .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"fifo.qdt", "folder.qdt"}));
}

// Places a link at bfile.qdt that leads to game.qdt in a second folder, so that it shows which of
// the two folders a save writes in.
class SaveThroughLink : public FileIo {
protected:
    void SetUp() override {
        // An override replaces the base version, so the check of the first directory has to be
        // called here.
        FileIo::SetUp();
        ASSERT_TRUE(outside_.isValid());
        target_ = QDir(outside_.path()).filePath("game.qdt");
        QFile file(target_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("game");
        file.close();
        ASSERT_TRUE(QFile::link(target_, path("bfile.qdt")));
    }
    QByteArray target() const {
        QFile file(target_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir outside_;
    QString target_;
};

TEST_F(SaveThroughLink, FollowedReplacesTheTargetAndKeepsTheLink) {
    GSub_SaveFile({'n', 'e', 'w'}, "bfile.qdt", true);
    EXPECT_EQ(target(), QByteArray("new"));
    // A rename onto the link's own name would have put an ordinary file in place of the link.
    EXPECT_EQ(QFileInfo(path("bfile.qdt")).symLinkTarget(), target_);
    // The target's folder holds only the target again, so no temporary file stayed beside it.
    EXPECT_EQ(QDir(outside_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"game.qdt"});
}

TEST_F(SaveThroughLink, RefusedWritesNothing) {
    // The caller decides about links: with Refuse the save throws before the target or the link is
    // touched.
    EXPECT_THROW(GSub_SaveFile({'n', 'e', 'w'}, "bfile.qdt", true, LinkAtName::Refuse), Failure);
    EXPECT_EQ(target(), QByteArray("game"));
    EXPECT_EQ(QFileInfo(path("bfile.qdt")).symLinkTarget(), target_);
    EXPECT_EQ(entries(), QStringList{"bfile.qdt"});
}

// The temporary file's name is longer than the file's; it must not make such a name unsavable.
TEST_F(FileIo, SavesAFileWhoseNameHasTheLongestLengthAllowed) {
    // NAME_MAX counts bytes, and each n is one byte. A temporary name that took over the whole
    // name and added its own prefix would be too long to create, so it has to be cut.
    const QString longest(NAME_MAX, u'n');
    GSub_SaveFile({1, 2}, longest, true);
    EXPECT_EQ(read(longest), QByteArray("\x01\x02", 2));
    EXPECT_EQ(entries(), QStringList{longest});
}

TEST_F(FileIo, SaveKeepsTheFilesPermissions) {
    write("bfile.qdt", "old");
    // The save puts a new file in place of the old one, and a new file would get its mode from the
    // umask. The old mode has to be carried over for 0640 to be found again.
    ASSERT_EQ(::chmod(QFile::encodeName(path("bfile.qdt")).constData(), 0640), 0);
    GSub_SaveFile({1}, "bfile.qdt", true);
    struct stat saved {};
    ASSERT_EQ(::stat(QFile::encodeName(path("bfile.qdt")).constData(), &saved), 0);
    EXPECT_EQ(saved.st_mode & 07777, 0640u);
}

}  // namespace
