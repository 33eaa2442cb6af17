// The Windows editor's save of its archive: the question, the backups, the failures, on real
// files in a folder with a Japanese name.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "biography/EditorMessages.h"
#include "biography/SampleArchive.h"
#include "biography/editor/EditorSession.h"
#include "tests/windows/WindowsFolder.h"
#include "windows/ArchiveRun.h"

namespace {

// The sample archive opened from 「ゲーム\改造\bfile.qdt」 and one name changed, with the
// questions and messages of the save recorded.
class ArchiveRunTest : public testing::Test {
protected:
    // Opens and renames, so each test starts with an edit not yet saved while the file on disk
    // still holds loaded.
    ArchiveRunTest() {
        WindowsFolder::Write(path, loaded);
        session.open(loaded, u"bfile.qdt");
        session.rename(u"改名");
    }

    // Runs the save with both callbacks replaced: a question logs its title and gets answer as its
    // reply, a message logs its text. Set answer before the call; it stays false otherwise, which
    // means no.
    bool save(ArchiveRun& run) {
        return run.save(
            session,
            [this](const Notice& question) {
                questions.push_back(question.title);
                return answer;
            },
            [this](const Notice& notice) { shown.push_back(notice.text); });
    }
    // What the session would write now. It follows later renames, so a test that needs an earlier
    // state must copy it first.
    Bytes edited() { return session.save().bytes; }

    WindowsFolder folder;
    // Built from folder, so it must be declared after it.
    const std::wstring path = folder / L"bfile.qdt";
    const Bytes loaded = MakeSampleArchive(2);
    EditorSession session;
    bool answer = false;
    std::vector<std::u16string> questions;
    std::vector<std::u16string> shown;
};

TEST_F(ArchiveRunTest, SavesWithTheBackupsOfTheFileItReplacesAndNoQuestion) {
    ArchiveRun run(path);
    // Tells the run which bytes the archive had when opened; they match the file, so no question
    // comes.
    run.remember(loaded);

    ASSERT_TRUE(save(run));

    EXPECT_EQ(WindowsFolder::Read(path), edited());
    EXPECT_EQ(WindowsFolder::Read(path + L".bak"), loaded);
    EXPECT_EQ(WindowsFolder::Read(path + L".orig"), loaded);
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(
        shown,
        std::vector<std::u16string>{
            session.savedInPlace({u"bfile.qdt.bak", u"bfile.qdt.orig"}, BackupPlace::BesideArchive)
                .text});
    EXPECT_FALSE(session.modified());
}

TEST_F(ArchiveRunTest, LaterSavesOfTheRunKeepTheBakAndNothingOverwritesTheOrig) {
    const Bytes original = {'o', 'r', 'i', 'g'};
    WindowsFolder::Write(path + L".orig", original);
    ArchiveRun run(path);
    run.remember(loaded);
    ASSERT_TRUE(save(run));
    const Bytes first = edited();
    session.rename(u"再改名");

    ASSERT_TRUE(save(run));

    EXPECT_EQ(WindowsFolder::Read(path), edited());
    // Makes sure the two saves differ, or the check above would also pass if the second had
    // written nothing.
    EXPECT_NE(edited(), first);
    // Still the bytes from before the run: the second save does not back up the first one's
    // result.
    EXPECT_EQ(WindowsFolder::Read(path + L".bak"), loaded);
    EXPECT_EQ(WindowsFolder::Read(path + L".orig"), original);
    EXPECT_TRUE(questions.empty());
}

enum class Since { Rewritten, Removed, LockedElsewhere };

struct QuestionCase {
    const char* what;
    Since since;
    bool yes;
};

// clang-format off
constexpr std::array<QuestionCase, 6> kQuestionCases = {{
    {"rewritten, answered no",          Since::Rewritten,       false},
    {"rewritten, answered yes",         Since::Rewritten,       true},
    {"removed, answered no",            Since::Removed,         false},
    {"removed, answered yes",           Since::Removed,         true},
    {"locked elsewhere, answered no",   Since::LockedElsewhere, false},
    {"locked elsewhere, answered yes",  Since::LockedElsewhere, true},
}};
// clang-format on

class SaveQuestionTest : public ArchiveRunTest, public testing::WithParamInterface<QuestionCase> {};

TEST_P(SaveQuestionTest, AsksBeforeReplacingAFileItDoesNotKnowAndNoWritesNothing) {
    const Bytes rewritten = {'r', 'e', 'w', 'r', 'i', 't', 't', 'e', 'n'};
    std::optional<ArchiveLockFile> other;
    // Taken before the run is made, so the run finds the lock already held.
    if (GetParam().since == Since::LockedElsewhere) other.emplace(path);
    ArchiveRun run(path);
    run.remember(loaded);
    if (GetParam().since == Since::Rewritten) WindowsFolder::Write(path, rewritten);
    if (GetParam().since == Since::Removed) DeleteFileW(path.c_str());
    // Snapshots taken after the outside change, so that the checks below compare with the state
    // the save met. They cover the file names too, which would show a backup or temporary file
    // left behind by a refused save.
    const std::wstring before = folder.names();
    const Bytes onDisk = WindowsFolder::Read(path);
    answer = GetParam().yes;

    EXPECT_EQ(save(run), GetParam().yes) << GetParam().what;

    // Once in every case: a lock held elsewhere asks under the same title as a changed or missing
    // file.
    EXPECT_EQ(questions, std::vector<std::u16string>{std::u16string(kOverwriteQuestionTitle)});
    if (GetParam().yes) {
        EXPECT_EQ(WindowsFolder::Read(path), edited());
    } else {
        EXPECT_EQ(folder.names(), before);
        EXPECT_EQ(WindowsFolder::Read(path), onDisk);
        EXPECT_TRUE(shown.empty());
        EXPECT_TRUE(session.modified());
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, SaveQuestionTest, testing::ValuesIn(kQuestionCases));

TEST_F(ArchiveRunTest, AsksAboutAnotherWritersLockOnlyBeforeTheRunsFirstSave) {
    // Stays held through both saves, so the missing second question is due to the first save and
    // not to a released lock.
    const ArchiveLockFile other(path);
    ArchiveRun run(path);
    run.remember(loaded);
    answer = true;
    ASSERT_TRUE(save(run));
    session.rename(u"再改名");

    ASSERT_TRUE(save(run));

    EXPECT_EQ(questions.size(), 1u);
}

TEST_F(ArchiveRunTest, ABackupThatCannotBeWrittenStopsTheSaveBeforeTheArchiveIsReplaced) {
    // A folder of that name keeps the backup file from being written.
    CreateDirectoryW((path + L".bak").c_str(), nullptr);
    ArchiveRun run(path);
    run.remember(loaded);

    EXPECT_FALSE(save(run));

    EXPECT_EQ(WindowsFolder::Read(path), loaded);
    EXPECT_EQ(shown, std::vector<std::u16string>{session.backupRefused(u"bfile.qdt.bak").text});
    EXPECT_TRUE(session.modified());
}

TEST_F(ArchiveRunTest, AnArchiveThatCannotBeReplacedIsToldAndKeepsEveryEdit) {
    // The read-only attribute lets the archive be read but not replaced.
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY);
    ArchiveRun run(path);
    run.remember(loaded);

    EXPECT_FALSE(save(run));

    EXPECT_EQ(WindowsFolder::Read(path), loaded);
    EXPECT_EQ(shown, std::vector<std::u16string>{session.writeFailed(u"bfile.qdt").text});
    EXPECT_TRUE(session.modified());
}

TEST_F(ArchiveRunTest, TheHolderOfTheLockRemovesWhatAStoppedSaveLeft) {
    // One leftover each for the archive, its .bak and its .orig.
    const std::array<std::wstring, 3> leftovers{folder / L".bfile.qdt.torva-tmp-Ab3dEf6hIj9L",
                                                folder / L".bfile.qdt.bak.torva-tmp-Ab3dEf6hIj9L",
                                                folder / L".bfile.qdt.orig.torva-tmp-Ab3dEf6hIj9L"};
    for (const std::wstring& leftover : leftovers) WindowsFolder::Write(leftover, loaded);
    {
        // other takes the lock first, so held is made without it and must leave the files alone.
        // Both are gone at the closing brace, and the run made next gets the lock and clears the
        // files in its constructor.
        const ArchiveLockFile other(path);
        const ArchiveRun held(path);
        for (const std::wstring& leftover : leftovers) EXPECT_TRUE(WindowsFolder::Exists(leftover));
    }
    const ArchiveRun run(path);
    for (const std::wstring& leftover : leftovers) EXPECT_FALSE(WindowsFolder::Exists(leftover));
}

}  // namespace
