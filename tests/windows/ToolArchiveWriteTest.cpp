// The save of torva-archive.exe around an archive: the lock that the editor shares, the archive
// changed by another program meanwhile, a read-only archive, the backups; on real files in a
// folder with a Japanese name.
#include <gtest/gtest.h>

#include <array>

#include "biography/ArchiveBytes.h"
#include "biography/SampleArchive.h"
#include "common/Failure.h"
#include "common/Utf8.h"
#include "tests/windows/WindowsFolder.h"
#include "windows/ArchiveLockFile.h"
#include "windows/ToolArchiveWrite.h"
#include "windows/ToolConsole.h"
#include "windows/ToolFiles.h"
#include "windows/WideText.h"

namespace {

// The archive 「ゲーム\改造\bfile.qdt」 and the verbs' console, whose standard error is a file.
class ToolArchiveWriteTest : public testing::Test {
protected:
    // The members are already built when this body runs, so the archive is on disk before a test
    // can call writer().
    ToolArchiveWriteTest() { WindowsFolder::Write(path, original); }
    // The handle is closed before the members go. It was opened without delete sharing, so while
    // it stays open the folder could not remove stderr.txt.
    ~ToolArchiveWriteTest() override { CloseHandle(errors); }

    std::u16string said() const {
        const Bytes bytes = WindowsFolder::Read(errorsPath);
        return DecodeUtf8Replacing(std::string(bytes.begin(), bytes.end()));
    }
    WinArchiveWrite writer(bool force = false, bool backup = true) {
        return WinArchiveWrite(console, files, out, force, backup);
    }

    // Declared first because path and errorsPath are built from it, and so destroyed last, after
    // the objects that work on its files.
    WindowsFolder folder;
    const std::wstring path = folder / L"bfile.qdt";
    const std::u16string out = Utf16(path);
    const std::wstring errorsPath = folder / L"stderr.txt";
    // FILE_SHARE_READ lets said() open the file while this handle is still open for writing.
    const HANDLE errors =
        CreateFileW(errorsPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Both arguments are the same file, so said() returns what the console writes through either
    // of them.
    WinToolConsole console{errors, errors};
    WinToolFiles files{console};
    // The bytes on disk before each test. The archive to be saved comes from another sample, so
    // comparing with MakeSampleArchive(3) tells whether a save went through.
    const Bytes original = MakeSampleArchive(2);
    LoadedArchive archive = DecodeArchive(MakeSampleArchive(3));
};

// The refusal comes from the constructor, so no save is needed to see it. The message starts with
// the line that names the archive.
TEST_F(ToolArchiveWriteTest, TheEditorsLockKeepsTheVerbOutUnlessForced) {
    const ArchiveLockFile editor(path);
    ASSERT_TRUE(editor.held());
    EXPECT_THROW(writer(), FailureReported);
    EXPECT_EQ(said(), u"処理エラー: ファイル: " + out +
                          u": このアーカイブはエディターかほかの torva-archive が使っています。"
                          u"終わってからやり直してください。\n");
    // The editor's lock object is still alive here, so this save goes through while the lock is
    // held elsewhere.
    WinArchiveWrite forced = writer(true);
    ASSERT_TRUE(forced.save(archive));
    EXPECT_EQ(WindowsFolder::Read(path), MakeSampleArchive(3));
}

// Construction alone clears the leftovers, and no save follows. The second name belongs to a
// stopped write of the .orig backup, which has to go as well as that of the archive itself.
TEST_F(ToolArchiveWriteTest, TakingTheLockRemovesTheLeftoversOfStoppedSaves) {
    const std::wstring leftover = folder / L".bfile.qdt.torva-tmp-ABCDEFabcdef";
    const std::wstring backupLeftover = folder / L".bfile.qdt.orig.torva-tmp-ABCDEFabcdef";
    WindowsFolder::Write(leftover, {1});
    WindowsFolder::Write(backupLeftover, {1});
    const WinArchiveWrite write = writer();
    EXPECT_FALSE(WindowsFolder::Exists(leftover));
    EXPECT_FALSE(WindowsFolder::Exists(backupLeftover));
}

// The order matters: the writer notes the archive when it is built, so the foreign bytes must be
// written after that and before save().
TEST_F(ToolArchiveWriteTest, AnArchiveRewrittenMeanwhileIsNotReplaced) {
    WinArchiveWrite write = writer();
    const Bytes theirs = MakeSampleArchive(1);
    WindowsFolder::Write(path, theirs);
    EXPECT_THROW(write.save(archive), ArchiveChangedBeforeSave);
    EXPECT_EQ(WindowsFolder::Read(path), theirs);
    // The refused save must not leave its temporary file behind either.
    EXPECT_EQ(folder.names().find(L".torva-tmp-"), std::wstring::npos) << folder.names();
}

// The writer can still be built on a read-only archive; it is save() that tells the refusal and
// returns false. The missing .bak shows that the refusal comes before the backups.
TEST_F(ToolArchiveWriteTest, AReadOnlyArchiveIsToldAndKeptWithoutBackups) {
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY);
    WinArchiveWrite write = writer();
    EXPECT_FALSE(write.save(archive));
    EXPECT_EQ(said(),
              u"処理エラー: ファイル「" + out + u"」は読み取り専用のため上書きできません。\n");
    EXPECT_EQ(WindowsFolder::Read(path), original);
    EXPECT_FALSE(WindowsFolder::Exists(path + L".bak"));
}

// The backups of one save: .bak always, .orig only where none is yet, nothing with --no-backup.
struct BackupCase {
    // Becomes the end of the test's name, so it must be unique and hold just letters, digits or
    // underscores.
    const char* name;
    bool backup;
    bool origBefore;
    // In the order backupsWritten() must give them, .bak before .orig, since the lists are
    // compared element by element.
    std::array<const wchar_t*, 2> written;  // the endings, nullptr for none
};

const BackupCase kBackupCases[] = {
    {"FirstSave", true, false, {L".bak", L".orig"}},
    {"OrigKeptFromBefore", true, true, {L".bak", nullptr}},
    {"NoBackup", false, false, {nullptr, nullptr}},
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class ToolBackupTest : public ToolArchiveWriteTest,
                       public testing::WithParamInterface<BackupCase> {};

TEST_P(ToolBackupTest, KeepsTheArchiveAsItWasBesideIt) {
    // The .orig kept from an earlier time, which must still hold this one byte after the save.
    const Bytes olderOrig = {0x4F};
    if (GetParam().origBefore) WindowsFolder::Write(path + L".orig", olderOrig);
    WinArchiveWrite write = writer(false, GetParam().backup);
    ASSERT_TRUE(write.save(archive)) << GetParam().name;
    EXPECT_EQ(WindowsFolder::Read(path), MakeSampleArchive(3));

    // Builds the full paths from the endings and skips nullptr: FirstSave expects bfile.qdt.bak
    // and bfile.qdt.orig, NoBackup an empty list.
    std::vector<std::u16string> expected;
    for (const wchar_t* ending : GetParam().written) {
        if (ending) expected.push_back(out + Utf16(ending));
    }
    EXPECT_EQ(write.backupsWritten(), expected) << GetParam().name;
    // A backup holds the bytes from before the save, not those of the new archive.
    for (const std::u16string& backup : expected)
        EXPECT_EQ(WindowsFolder::Read(Wide(backup)), original) << GetParam().name;
    if (GetParam().origBefore) {
        EXPECT_EQ(WindowsFolder::Read(path + L".orig"), olderOrig);
    }
    // With NoBackup the loop above has nothing to check, so this line shows that no .bak was made.
    EXPECT_EQ(WindowsFolder::Exists(path + L".bak"), GetParam().backup) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Saves, ToolBackupTest, testing::ValuesIn(kBackupCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
