// The Windows file layer on real files under wide names: the safe replacement, the removal of
// what a stopped save left, the lock.
#include <gtest/gtest.h>

#include <array>

#include "tests/windows/WindowsFolder.h"
#include "windows/ArchiveLockFile.h"
#include "windows/WinFiles.h"

namespace {

// The two contents differ in length as well as in bytes. The zero and 0xFF in the new one would
// show a write that stops at a zero or treats the content as text.
const Bytes kOld = {'o', 'l', 'd'};
const Bytes kNew = {'n', 'e', 'w', 0, 0xFF};

// What stands at the target path before the replacement; MissingFolder means that the parent
// folder itself is not there.
enum class AtName { Nothing, OldFile, ReadOnlyFile, Folder, MissingFolder };

struct ReplaceCase {
    const char* what;
    AtName atName;
    // The result expected of ReplaceFileContent, which also picks the checks that follow it.
    bool written;
};

// clang-format off
constexpr std::array<ReplaceCase, 5> kReplaceCases = {{
    {"a new file",                 AtName::Nothing,       true},
    {"over an old file",           AtName::OldFile,       true},
    {"over a read-only file",      AtName::ReadOnlyFile,  false},
    {"over a folder",              AtName::Folder,        false},
    {"in a folder that is not",    AtName::MissingFolder, false},
}};
// clang-format on

class ReplaceFileContentTest : public testing::TestWithParam<ReplaceCase> {};

// Each case prepares the target, notes the names in the folder, replaces the content and compares.
// A temporary file left behind shows up as an additional name.
TEST_P(ReplaceFileContentTest, WritesWholeOrLeavesTheOldFileAndNoTemporary) {
    WindowsFolder folder;
    std::wstring path = folder / L"bfile.qdt";
    switch (GetParam().atName) {
        case AtName::Nothing:
            break;
        case AtName::OldFile:
            WindowsFolder::Write(path, kOld);
            break;
        case AtName::ReadOnlyFile:
            WindowsFolder::Write(path, kOld);
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY);
            break;
        case AtName::Folder:
            CreateDirectoryW(path.c_str(), nullptr);
            break;
        case AtName::MissingFolder:
            // Nothing makes this subfolder, so no temporary file can be created beside the target
            // either.
            path = folder / L"なし\\bfile.qdt";
            break;
    }
    // Taken after the target is prepared, so that it holds bfile.qdt in the cases where something
    // stands there and is empty for MissingFolder.
    const std::wstring before = folder.names();

    EXPECT_EQ(ReplaceFileContent(path, kNew), GetParam().written) << GetParam().what;

    if (GetParam().written) {
        EXPECT_EQ(WindowsFolder::Read(path), kNew);
        // The same single name is right for a new file and for a replaced one.
        EXPECT_EQ(folder.names(), L"bfile.qdt");
    } else {
        EXPECT_EQ(folder.names(), before);
        // Of the refused cases, just this one has an old content to read back.
        if (GetParam().atName == AtName::ReadOnlyFile) {
            EXPECT_EQ(WindowsFolder::Read(path), kOld);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Names, ReplaceFileContentTest, testing::ValuesIn(kReplaceCases));

// A name goes only if it is a dot, the archive's name, ".torva-tmp-" and exactly 12 letters or
// digits. Ab3dEf6hIj9L has 12 and is removed; without its L it has 11 and stays.
struct LeftoverCase {
    const wchar_t* name;
    bool removed;
};

// clang-format off
constexpr std::array<LeftoverCase, 6> kLeftoverCases = {{
    {L".bfile.qdt.torva-tmp-Ab3dEf6hIj9L",  true},
    {L".bfile.qdt.torva-tmp-Ab3dEf6hIj9",   false},   // one letter short
    {L".bfile.qdt.torva-tmp-Ab3dEf6hIj9LM", false},   // one letter too many
    {L".bfile.qdt.torva-tmp-Ab3dEf6h-j9L",  false},   // not a letter or digit
    {L".game.qdt.torva-tmp-Ab3dEf6hIj9L",   false},   // another archive's
    {L"bfile.qdt.bak",                      false},
}};
// clang-format on

class LeftoverTest : public testing::TestWithParam<LeftoverCase> {};

// The call gets the path of the archive, not of the leftover, and has to find the leftover in the
// same folder. The archive must come through with its content unchanged.
TEST_P(LeftoverTest, RemovesOnlyTheTemporaryFilesOfSavesOfTheArchive) {
    WindowsFolder folder;
    WindowsFolder::Write(folder / L"bfile.qdt", kOld);
    WindowsFolder::Write(folder / GetParam().name, kNew);

    RemoveLeftoverTemporaries(folder / L"bfile.qdt");

    EXPECT_EQ(WindowsFolder::Exists(folder / GetParam().name), !GetParam().removed);
    EXPECT_EQ(WindowsFolder::Read(folder / L"bfile.qdt"), kOld);
}

INSTANTIATE_TEST_SUITE_P(Names, LeftoverTest, testing::ValuesIn(kLeftoverCases));

// The inner block ends the first holder before the third lock is tried. The second object, made in
// the same process, is refused like one of another program.
TEST(ArchiveLockFileTest, IsHeldByOneHolderAtATimeAndFreedWhenItEnds) {
    WindowsFolder folder;
    const std::wstring path = folder / L"bfile.qdt";
    {
        const ArchiveLockFile first(path);
        const ArchiveLockFile second(path);
        EXPECT_TRUE(first.held());
        EXPECT_FALSE(first.heldElsewhere());
        EXPECT_FALSE(second.held());
        EXPECT_TRUE(second.heldElsewhere());
    }
    const ArchiveLockFile next(path);
    EXPECT_TRUE(next.held());
}

// Both answers are false here, so a lock that is not held does not by itself mean that somebody
// else has it.
TEST(ArchiveLockFileTest, KnowsNothingWhereNoLockFileCanBeMade) {
    WindowsFolder folder;
    const ArchiveLockFile lock(folder / L"なし\\bfile.qdt");
    EXPECT_FALSE(lock.held());
    EXPECT_FALSE(lock.heldElsewhere());
}

// A bare name gives "." as its folder, so folder, backslash and name still join into a usable
// path.
TEST(WinFilesTest, SplitsAPathIntoItsFolderAndName) {
    EXPECT_EQ(FolderOf(L"C:\\ゲーム\\改造\\bfile.qdt"), L"C:\\ゲーム\\改造");
    EXPECT_EQ(NameOf(L"C:\\ゲーム\\改造\\bfile.qdt"), L"bfile.qdt");
    EXPECT_EQ(FolderOf(L"bfile.qdt"), L".");
    EXPECT_EQ(NameOf(L"bfile.qdt"), L"bfile.qdt");
}

}  // namespace
