#include <sys/resource.h>

#include <QDateTime>
#include <QDir>
#include <QTest>
#include <optional>

#include "common/desktop/ArchiveLock.h"
#include "common/desktop/FileIo.h"
#include "common/desktop/FileIoTesting.h"
#include "common/desktop/MessageBox.h"
#include "tests/app/EditorFixture.h"
#include "tests/support/ArchiveBuilder.h"

using fixture::Editor;

namespace {
const QString kSaved = QStringLiteral("保存が完了しました。");
const QString kRewritten = QStringLiteral(
    "bfile.qdt は読み込んだ後にほかのプログラムで書き換えられています。上書きしますか？");
const QString kRemoved = QStringLiteral(
    "bfile.qdt は読み込んだ後に削除されたか、別の場所に移されています。保存して作り直しますか？");
const QString kUnreadable = QStringLiteral(
    "bfile.qdt を読めないため、読み込んだ後に書き換えられたかどうかを確かめられ"
    "ません。上書きしますか？");

// What became of bfile.qdt on disk after the editor loaded it.
enum class OnDisk { Rewritten, Vanished, Unreadable };
// How the question is answered: Yes, No, or Escape (the default button, with no answer queued).
enum class Answer { Yes, No, Escape };
// Why bfile.qdt cannot be replaced.
enum class Unreplaceable { ReadOnlyArchive, FolderKeepsNames };

// Types into the reading box and saves; the messages the save showed.
std::vector<RecordingPlatform::Message> EditAndSave(Editor& editor, const QString& typed) {
    QTest::keyClicks(editor.furigana(), typed);
    editor.platform.messages.clear();
    editor.click("btnSave");
    return editor.platform.messages;
}
}  // namespace

Q_DECLARE_METATYPE(OnDisk)
Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(Unreplaceable)

class EditorSaves : public QObject {
    Q_OBJECT

private slots:
    void theRunsFirstSaveKeepsTheArchiveAsLoaded();
    void aBackupThatCannotBeWrittenKeepsEveryEditAndTheMark();
    void anArchiveChangedSinceLoadingIsReplacedOnlyOnYes_data();
    void anArchiveChangedSinceLoadingIsReplacedOnlyOnYes();
    void anArchiveOnlyTouchedIsSavedWithoutAQuestion();
    void aSecondEditorAsksAtItsFirstSaveOnly();
    void aSecondEditorTakesTheLockAtItsNextSaveOnceFree();
    void holdsItsArchiveForTheWholeRun();
    void aSaveNotConfirmedOnDiskIsDoneAndSaidSo();
    void aRewriteDuringTheSaveIsAskedAbout_data();
    void aRewriteDuringTheSaveIsAskedAbout();
    void anArchiveThatCannotBeReplacedKeepsNoBackup_data();
    void anArchiveThatCannotBeReplacedKeepsNoBackup();
    void aFileSizeLimitBelowTheArchiveFailsOnlyTheSave();
};

void EditorSaves::theRunsFirstSaveKeepsTheArchiveAsLoaded() {
    Editor editor(1);
    // The fixture has already written the archive, so these are the bytes the editor is about to
    // load.
    const QByteArray loaded = fixture::ReadFile(editor.archivePath());
    QVERIFY(editor.start());
    const auto messages = EditAndSave(editor, u"a"_qs);
    QCOMPARE(messages.size(), 1u);  // an archive as loaded is replaced without a question
    QCOMPARE(messages[0].prompt, kSaved);
    const QByteArray firstSave = fixture::ReadFile(editor.archivePath());
    QVERIFY(firstSave != loaded);
    QCOMPARE(fixture::ReadFile(editor.archivePath() + u".bak"_qs), loaded);
    QCOMPARE(fixture::ReadFile(editor.archivePath() + u".orig"_qs), loaded);

    // The second save writes a new archive but must leave both copies alone. If it refreshed them,
    // they would hold the first save's result and the loaded state would be lost.
    QCOMPARE(EditAndSave(editor, u"b"_qs).front().prompt, kSaved);
    QVERIFY(fixture::ReadFile(editor.archivePath()) != firstSave);
    QCOMPARE(fixture::ReadFile(editor.archivePath() + u".bak"_qs), loaded);
    QCOMPARE(fixture::ReadFile(editor.archivePath() + u".orig"_qs), loaded);
}

void EditorSaves::aBackupThatCannotBeWrittenKeepsEveryEditAndTheMark() {
    Editor editor(1);
    const QByteArray loaded = fixture::ReadFile(editor.archivePath());
    QVERIFY(QDir(editor.dir.path()).mkdir(u"bfile.qdt.bak"_qs));
    QVERIFY(editor.start());
    const auto messages = EditAndSave(editor, u"a"_qs);
    QCOMPARE(messages.size(), 1u);
    // The backup is the editor's own file: a processing error that names it, as
    // torva-archive says, not the unexpected-error report.
    QCOMPARE(messages[0].title, QStringLiteral("処理エラー"));
    QCOMPARE(messages[0].buttons, 16);
    QCOMPARE(messages[0].prompt,
             QStringLiteral("「%1.bak」はフォルダーになっているため上書きできません。\r\n"
                            "バックアップを残せないため、保存を取りやめました。")
                 .arg(editor.archivePath()));
    QCOMPARE(fixture::ReadFile(editor.archivePath()), loaded);
    QVERIFY(!QFile::exists(editor.archivePath() + u".orig"_qs));
    QVERIFY(editor.form().isWindowModified());
    QCOMPARE(editor.furigana()->text(), QStringLiteral("aﾌﾞｼｮｳ0"));
    QCOMPARE(ToQString(SelectedRecord().Furigana.text()), QStringLiteral("aﾌﾞｼｮｳ0"));
}

void EditorSaves::anArchiveChangedSinceLoadingIsReplacedOnlyOnYes_data() {
    QTest::addColumn<OnDisk>("onDisk");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("question");
    // clang-format off
    QTest::newRow("rewritten, No")      << OnDisk::Rewritten  << Answer::No     << kRewritten;
    QTest::newRow("rewritten, Escape")  << OnDisk::Rewritten  << Answer::Escape << kRewritten;
    QTest::newRow("rewritten, Yes")     << OnDisk::Rewritten  << Answer::Yes    << kRewritten;
    QTest::newRow("vanished, No")       << OnDisk::Vanished   << Answer::No     << kRemoved;
    QTest::newRow("vanished, Yes")      << OnDisk::Vanished   << Answer::Yes    << kRemoved;
    QTest::newRow("unreadable, No")     << OnDisk::Unreadable << Answer::No     << kUnreadable;
    // clang-format on
}

// Another program's 23 imported changes were thrown away by the next 保存 without a word. The
// question said 「書き換えられています」 also of a file removed or unreadable.
void EditorSaves::anArchiveChangedSinceLoadingIsReplacedOnlyOnYes() {
    QFETCH(OnDisk, onDisk);
    QFETCH(Answer, answer);
    QFETCH(QString, question);
    Editor editor(1);
    QVERIFY(editor.start());
    QByteArray theirs;
    if (onDisk == OnDisk::Rewritten) {
        const Bytes twoBlocks = fixture::ArchiveBytes(fixture::TestBlocks(2));
        fixture::WriteFile(editor.archivePath(), twoBlocks);
        theirs = QByteArray(reinterpret_cast<const char*>(twoBlocks.data()),
                            static_cast<qsizetype>(twoBlocks.size()));
    } else {
        QVERIFY(QFile::remove(editor.archivePath()));
        // A folder in its place cannot be read as a file, even by root.
        if (onDisk == OnDisk::Unreadable) QVERIFY(QDir(editor.dir.path()).mkdir(u"bfile.qdt"_qs));
    }
    if (answer != Answer::Escape)
        editor.platform.messageAnswers.push_back(answer == Answer::Yes ? kAnswerYes : kAnswerNo);

    const auto messages = EditAndSave(editor, u"a"_qs);
    QVERIFY(!messages.empty());
    QCOMPARE(messages[0].prompt, question);
    QCOMPARE(messages[0].buttons, kButtonsYesNo | kIconExclamation | kDefaultSecondButton);
    QCOMPARE(messages[0].title, QStringLiteral("保存の確認"));
    if (answer == Answer::Yes) {
        QCOMPARE(messages.size(), 2u);
        QCOMPARE(messages[1].prompt, kSaved);
        QVERIFY(!editor.form().isWindowModified());
        const EntryList saved = clsLS11().DecodeLS11(ReadBytes(editor.archivePath()));
        QCOMPARE(saved.size(), 2u);  // one block: the editor's archive, not theirs
        QCOMPARE(fixture::ReadFile(editor.archivePath() + u".bak"_qs), theirs);
    } else {
        QCOMPARE(messages.size(), 1u);
        QCOMPARE(fixture::ReadFile(editor.archivePath()), theirs);
        QCOMPARE(QFileInfo(editor.archivePath()).isFile(), onDisk == OnDisk::Rewritten);
        QVERIFY(!QFile::exists(editor.archivePath() + u".bak"_qs));
        QVERIFY(editor.form().isWindowModified());
        QCOMPARE(ToQString(SelectedRecord().Furigana.text()), QStringLiteral("aﾌﾞｼｮｳ0"));
    }
}

// A file whose time changed but whose bytes did not was asked about as rewritten.
void EditorSaves::anArchiveOnlyTouchedIsSavedWithoutAQuestion() {
    Editor editor(1);
    QVERIFY(editor.start());
    QFile archive(editor.archivePath());
    QVERIFY(archive.open(QIODevice::ReadWrite));
    QVERIFY(archive.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                QFileDevice::FileModificationTime));
    archive.close();
    const auto messages = EditAndSave(editor, u"a"_qs);
    QCOMPARE(messages.size(), 1u);
    QCOMPARE(messages[0].prompt, kSaved);
}

// A second editor found the lock held at start-up and never took it, even after the first had
// ended, so that torva-archive could write under it unasked.
void EditorSaves::aSecondEditorTakesTheLockAtItsNextSaveOnceFree() {
    Editor editor(1);
    std::optional<ArchiveLock> firstEditor(std::in_place, editor.archivePath());
    QVERIFY(editor.start());
    editor.platform.messageAnswers.push_back(kAnswerYes);
    EditAndSave(editor, u"a"_qs);
    firstEditor.reset();
    QVERIFY(ArchiveLock(editor.archivePath()).held());  // free while the first is gone

    EditAndSave(editor, u"b"_qs);
    const ArchiveLock torvaArchive(editor.archivePath());
    QVERIFY(!torvaArchive.held());
    QVERIFY(torvaArchive.heldElsewhere());
}

// A writer that held the archive when the editor started may have saved since, unseen.
void EditorSaves::aSecondEditorAsksAtItsFirstSaveOnly() {
    Editor editor(1);
    // Taken before the editor starts, so the editor finds its archive held by someone else. It is
    // not released during the test, so what ends the questions is the first save and not the lock
    // going away.
    std::optional<ArchiveLock> firstEditor(std::in_place, editor.archivePath());
    QVERIFY(firstEditor->held());
    QVERIFY(editor.start());
    // One answer for one question. The second save must go straight to the message that it is
    // done, although the other lock is still there.
    editor.platform.messageAnswers.push_back(kAnswerYes);
    QCOMPARE(EditAndSave(editor, u"a"_qs).front().prompt, kRewritten);
    QCOMPARE(EditAndSave(editor, u"b"_qs).front().prompt, kSaved);
}

void EditorSaves::holdsItsArchiveForTheWholeRun() {
    Editor editor(1);
    QVERIFY(editor.start());
    // The temporary lock is only a probe and is gone at the end of the statement. It is repeated
    // after a save because replacing the archive is the moment at which a hold on it could be
    // lost.
    QVERIFY(ArchiveLock(editor.archivePath()).heldElsewhere());
    QCOMPARE(EditAndSave(editor, u"a"_qs).front().prompt, kSaved);
    QVERIFY(ArchiveLock(editor.archivePath()).heldElsewhere());
}

// The save used to be reported as failed although bfile.qdt was new: the mark stayed, the next
// save took the editor's own write for another program's, and after Yes the .bak lost the state
// of the run's start.
void EditorSaves::aSaveNotConfirmedOnDiskIsDoneAndSaidSo() {
    Editor editor(1);
    const QByteArray loaded = fixture::ReadFile(editor.archivePath());
    QVERIFY(editor.start());
    const ScopedSaveHooks hooks({.flushFolder = [](int) {
        errno = EIO;
        return -1;
    }});
    for (const QString& typed : {u"a"_qs, u"b"_qs}) {
        const auto messages = EditAndSave(editor, typed);
        QCOMPARE(messages.size(), 2u);
        QCOMPARE(messages[0].prompt, NotConfirmedMessage(editor.archivePath()));
        QCOMPARE(messages[0].buttons, 48);
        QCOMPARE(messages[1].prompt, kSaved);
        QVERIFY(!editor.form().isWindowModified());
    }
    QCOMPARE(fixture::ReadFile(editor.archivePath() + u".bak"_qs), loaded);
    QCOMPARE(fixture::ReadFile(editor.archivePath() + u".orig"_qs), loaded);
}

void EditorSaves::aRewriteDuringTheSaveIsAskedAbout_data() {
    QTest::addColumn<Answer>("answer");
    QTest::newRow("No") << Answer::No;
    QTest::newRow("Yes") << Answer::Yes;
}

// A forced import that landed between the save's check and its rename was overwritten, and the
// editor asked nothing.
void EditorSaves::aRewriteDuringTheSaveIsAskedAbout() {
    QFETCH(Answer, answer);
    Editor editor(1);
    const QByteArray loaded = fixture::ReadFile(editor.archivePath());
    QVERIFY(editor.start());
    const Bytes twoBlocks = fixture::ArchiveBytes(fixture::TestBlocks(2));
    const QByteArray theirs(reinterpret_cast<const char*>(twoBlocks.data()),
                            static_cast<qsizetype>(twoBlocks.size()));
    bool written = false;
    // Another writer replaces the archive while the editor writes its temporary file.
    const ScopedSaveHooks hooks({.rename = [&](int folder, const char* from, const char* to) {
        if (!written && QByteArray(to).startsWith(".bfile.qdt.torva-tmp-")) {
            fixture::WriteFile(editor.archivePath(), twoBlocks);
            written = true;
        }
        return ::renameat(folder, from, folder, to);
    }});
    editor.platform.messageAnswers.push_back(answer == Answer::Yes ? kAnswerYes : kAnswerNo);
    const auto messages = EditAndSave(editor, u"a"_qs);
    QVERIFY(written);
    QVERIFY(!messages.empty());
    QCOMPARE(messages[0].prompt, kRewritten);
    if (answer == Answer::No) {
        QCOMPARE(messages.size(), 1u);
        QCOMPARE(fixture::ReadFile(editor.archivePath()), theirs);
        QVERIFY(editor.form().isWindowModified());
    } else {
        QCOMPARE(messages.size(), 2u);
        QCOMPARE(messages[1].prompt, kSaved);
        QCOMPARE(clsLS11().DecodeLS11(ReadBytes(editor.archivePath())).size(), 2u);
        QCOMPARE(fixture::ReadFile(editor.archivePath() + u".bak"_qs), theirs);
    }
    QCOMPARE(fixture::ReadFile(editor.archivePath() + u".orig"_qs), loaded);
}

void EditorSaves::anArchiveThatCannotBeReplacedKeepsNoBackup_data() {
    QTest::addColumn<Unreplaceable>("cause");
    QTest::newRow("a read-only archive") << Unreplaceable::ReadOnlyArchive;
    QTest::newRow("a folder that keeps its names") << Unreplaceable::FolderKeepsNames;
}

// The .bak and .orig of a read-only archive were written before its save was refused; an
// append-only folder was blamed on bfile.qdt.bak.
void EditorSaves::anArchiveThatCannotBeReplacedKeepsNoBackup() {
    QFETCH(Unreplaceable, cause);
    Editor editor(1);
    const QByteArray loaded = fixture::ReadFile(editor.archivePath());
    QVERIFY(editor.start());
    std::optional<ScopedSaveHooks> hooks;
    QString refusal;
    if (cause == Unreplaceable::ReadOnlyArchive) {
        QVERIFY(QFile::setPermissions(editor.archivePath(), QFileDevice::ReadOwner));
        refusal = QStringLiteral("ファイル「%1」は読み取り専用のため上書きできません。")
                      .arg(editor.archivePath());
    } else {
        hooks.emplace(SaveHooks{.folderKeepsNames = [](int) { return true; }});
        refusal = QStringLiteral("フォルダー「%1」は追加のみか変更不可の属性が付いていて")
                      .arg(QFileInfo(editor.archivePath()).absolutePath());
    }
    const auto messages = EditAndSave(editor, u"a"_qs);
    QCOMPARE(messages.size(), 1u);
    QCOMPARE(messages[0].buttons, 16);
    QVERIFY2(messages[0].prompt.contains(refusal), qPrintable(messages[0].prompt));
    QCOMPARE(fixture::ReadFile(editor.archivePath()), loaded);
    QVERIFY(!QFile::exists(editor.archivePath() + u".bak"_qs));
    QVERIFY(!QFile::exists(editor.archivePath() + u".orig"_qs));
    QVERIFY(editor.form().isWindowModified());
}

// Under a file size limit smaller than the archive, the system ended the editor with SIGXFSZ in
// the middle of the save and left a partial temporary file.
void EditorSaves::aFileSizeLimitBelowTheArchiveFailsOnlyTheSave() {
    Editor editor(3);
    const QByteArray loaded = fixture::ReadFile(editor.archivePath());
    QVERIFY(editor.start());
    rlimit before{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = static_cast<rlim_t>(loaded.size() / 2);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto messages = EditAndSave(editor, u"a"_qs);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &before), 0);
    QCOMPARE(messages.size(), 1u);
    QCOMPARE(messages[0].buttons, 16);
    QVERIFY2(messages[0].prompt.contains(QStringLiteral("に書き込めませんでした。")),
             qPrintable(messages[0].prompt));
    QCOMPARE(fixture::ReadFile(editor.archivePath()), loaded);
    QCOMPARE(QDir(editor.dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"bfile.qdt"_qs});
    QVERIFY(editor.form().isWindowModified());
}

TORVA_GUI_TEST_MAIN(EditorSaves)
#include "common/desktop/QtText.h"
#include "tst_EditorSaves.moc"
