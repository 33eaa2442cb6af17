/*
 * Drives GFnc_LoadCommonDialog against a platform that replays prepared answers instead of showing
 * a dialog. Outcome() turns each Answer of a case into what the platform returns, and the function
 * keeps asking until an ordinary file, a cancel or a failure ends it. The platform records
 * requests and messages, which show how often it asked, with which filter and folder, and what the
 * user was told. The path argument goes both ways: its folder is where the dialog opens, and it is
 * overwritten only on success.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <vector>

#include "common/ProcName.h"
#include "common/desktop/CommonDialog.h"
#include "tests/support/RecordingPlatform.h"

namespace {
const QString kFilter = QStringLiteral("Tessaro武将列伝ファイル (*.qdx)|*.qdx");
const QString kMissing = QStringLiteral("指定されたファイルは存在しません。");
const QString kTitle = QStringLiteral("ファイル選択");
// Differs from each path an answer can give, so a path changed without success is noticed.
const QString kUntouched = QStringLiteral("untouched");

// What one showing of the dialog answers; a choice names a place in the fixture directory.
enum class Answer {
    Cancel,
    InvalidName,
    ChooseFile,
    ChooseHidden,
    ChooseDirectory,
    ChooseGone,
    Fail,
    FailSilently
};

struct DialogCase {
    const char* name;
    // Used from the front. Answers after the one that ends the call stay in the queue, which shows
    // that the function did not ask again.
    std::vector<Answer> answers;
    bool result;
    std::vector<QString> messages;  // prompts shown, each with icon 48 and "ファイル選択"
};

class LoadCommonDialog : public testing::TestWithParam<DialogCase> {
protected:
    // Creates what the answers name, except gone.qdx: its absence stands for a file that vanished
    // between the choice and the check.
    void SetUp() override {
        ASSERT_TRUE(directory.isValid());
        WriteFile("choice.qdx");
        WriteFile(".hidden.qdx");
        ASSERT_TRUE(QDir(directory.path()).mkdir(QStringLiteral("folder.qdx")));
    }

    void WriteFile(const char* name) {
        QFile file(directory.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }

    OpenFileOutcome Outcome(Answer answer) const {
        using Kind = OpenFileOutcome::Kind;
        switch (answer) {
            case Answer::Cancel:
                return {Kind::Cancelled, {}, {}};
            case Answer::InvalidName:
                return {Kind::InvalidName, {}, {}};
            case Answer::ChooseFile:
                return {Kind::Chosen, chosenFile(), {}};
            case Answer::ChooseHidden:
                return {Kind::Chosen, directory.filePath(".hidden.qdx"), {}};
            case Answer::ChooseDirectory:
                return {Kind::Chosen, directory.filePath("folder.qdx"), {}};
            case Answer::ChooseGone:
                return {Kind::Chosen, directory.filePath("gone.qdx"), {}};
            case Answer::Fail:
                return {Kind::Failed, {}, QStringLiteral("ダイアログが壊れました。")};
            case Answer::FailSilently:
                // A description of nothing but a space counts as none, and the function shows its
                // own text instead.
                return {Kind::Failed, {}, QStringLiteral(" ")};
        }
        // Not reached for the listed answers; it gives the function a value on the path after the
        // switch.
        return {};
    }

    QString chosenFile() const { return directory.filePath(QStringLiteral("choice.qdx")); }

    QTemporaryDir directory;
    RecordingPlatform platform;
};

// clang-format off
const std::array kDialogCases = {
    DialogCase{"CancelShowsNothing",         {Answer::Cancel},                               false, {}},
    DialogCase{"ExistingFileIsTaken",        {Answer::ChooseFile},                           true,  {}},
    DialogCase{"InvalidNameAsksAgainQuietly",{Answer::InvalidName, Answer::ChooseFile},      true,  {}},
    DialogCase{"VanishedFileAsksAgain",      {Answer::ChooseGone, Answer::ChooseFile},       true,  {kMissing}},
    DialogCase{"DirectoryIsNoFile",          {Answer::ChooseDirectory, Answer::Cancel},      false, {kMissing}},
    DialogCase{"HiddenFileIsNoFile",         {Answer::ChooseHidden, Answer::ChooseGone,
                                              Answer::Cancel},                               false, {kMissing, kMissing}},
    DialogCase{"FailureShowsDescription",    {Answer::Fail, Answer::ChooseFile},             false, {QStringLiteral("ダイアログが壊れました。")}},
    DialogCase{"FailureWithoutWordsIsShown", {Answer::FailSilently},                         false, {QStringLiteral("ファイル選択ダイアログを表示できませんでした。")}},
};
// clang-format on

TEST_P(LoadCommonDialog, AnswersTheChoice) {
    const DialogCase& testCase = GetParam();
    // Filled before the call, because the function asks for all its dialogs within that one call.
    for (Answer answer : testCase.answers) platform.dialogAnswers.push_back(Outcome(answer));

    QString path = kUntouched;
    EXPECT_EQ(GFnc_LoadCommonDialog(path, kFilter), testCase.result);

    // Even after a missing file was chosen and then cancelled, the caller's path must be what it
    // was.
    EXPECT_EQ(path, testCase.result ? chosenFile() : kUntouched);
    std::vector<QString> prompts;
    for (const auto& message : platform.messages) {
        prompts.push_back(message.prompt);
        EXPECT_EQ(message.buttons, 48);
        EXPECT_EQ(message.title, kTitle);
    }
    EXPECT_EQ(prompts, testCase.messages);
    // The answers used up are the dialogs shown. For FailureShowsDescription two are queued and
    // ChooseFile remains, so 2 - 1 = 1 dialog: a failure ends the call, while a missing file asks
    // again.
    const size_t shown = testCase.answers.size() - platform.dialogAnswers.size();
    EXPECT_EQ(platform.dialogRequests.size(), shown);
    for (const auto& request : platform.dialogRequests) EXPECT_EQ(request.filter, kFilter);
    // Whatever the dialog answers, the program goes on; failure is reported to the caller as
    // false.
    EXPECT_EQ(platform.endCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Choices, LoadCommonDialog, testing::ValuesIn(kDialogCases),
                         [](const auto& test) { return std::string(test.param.name); });

// A platform whose dialog cannot be shown at all.
class BrokenDialogPlatform : public RecordingPlatform {
public:
    // Throws where the recording platform would return Failed, so the function has to turn an
    // exception into a message as well.
    OpenFileOutcome openFileDialog(const OpenFileRequest&) override {
        throw std::runtime_error("no display");
    }
};

TEST(LoadCommonDialogStopsAt, ADialogThatCannotBeShown) {
    BrokenDialogPlatform platform;
    QString path = kUntouched;
    EXPECT_FALSE(GFnc_LoadCommonDialog(path, kFilter));
    EXPECT_EQ(path, kUntouched);
    // Exactly one message: an exception ends the call like a failure and does not lead to another
    // dialog.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, QStringLiteral("no display"));
    EXPECT_EQ(platform.messages[0].title, kTitle);
}

// The folder is what stands before the last separator, slash or backslash. "/x/y\\z/a.qdx" is cut
// at its last slash and keeps the backslash, "/a.qdx" keeps the root itself, and a bare name gives
// no folder.
struct DirectoryCase {
    const char* path;
    const char* initialDirectory;
};

// clang-format off
const std::array kDirectoryCases = {
    DirectoryCase{"",                  ""},
    DirectoryCase{"name.qdx",          ""},
    DirectoryCase{"/home/user/a.qdx",  "/home/user"},
    DirectoryCase{"/home/user/",       "/home/user"},
    DirectoryCase{"/a.qdx",            "/"},
    DirectoryCase{"C:\\Tools\\a.qdx",  "C:\\Tools"},
    DirectoryCase{"/x/y\\z/a.qdx",     "/x/y\\z"},
};
// clang-format on

class LoadCommonDialogDirectory : public testing::TestWithParam<DirectoryCase> {};

TEST_P(LoadCommonDialogDirectory, OpensBesideThePathGiven) {
    RecordingPlatform platform;
    QString path = QString::fromUtf8(GetParam().path);
    // No answer is queued and the result is ignored: only the request matters, and there must be
    // exactly one.
    GFnc_LoadCommonDialog(path, kFilter);
    ASSERT_EQ(platform.dialogRequests.size(), 1u);
    EXPECT_EQ(platform.dialogRequests[0].initialDirectory,
              QString::fromUtf8(GetParam().initialDirectory));
    EXPECT_STREQ(gProcName, "GFnc_LoadCommonDialog");
}

INSTANTIATE_TEST_SUITE_P(Paths, LoadCommonDialogDirectory, testing::ValuesIn(kDirectoryCases));
}  // namespace
