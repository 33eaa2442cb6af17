#include <QDir>
#include <QTest>

#include "EditorFixture.h"

using fixture::Editor;

namespace {
const QString kSaved = QStringLiteral("保存が完了しました。");

// Types into the reading box and saves; the messages the save showed.
std::vector<RecordingPlatform::Message> EditAndSave(Editor& editor, const QString& typed) {
    QTest::keyClicks(editor.furigana(), typed);
    editor.platform.messages.clear();
    editor.click("btnSave");
    return editor.platform.messages;
}
}  // namespace

class EditorSaves : public QObject {
    Q_OBJECT

private slots:
    void theRunsFirstSaveKeepsTheArchiveAsLoaded();
    void aBackupThatCannotBeWrittenKeepsEveryEditAndTheMark();
};

void EditorSaves::theRunsFirstSaveKeepsTheArchiveAsLoaded() {
    Editor editor(1);
    const QByteArray loaded = fixture::ReadFile(editor.archivePath());
    QVERIFY(editor.start());
    QCOMPARE(EditAndSave(editor, u"a"_qs).front().prompt, kSaved);
    const QByteArray firstSave = fixture::ReadFile(editor.archivePath());
    QVERIFY(firstSave != loaded);
    QCOMPARE(fixture::ReadFile(editor.archivePath() + u".bak"_qs), loaded);
    QCOMPARE(fixture::ReadFile(editor.archivePath() + u".orig"_qs), loaded);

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
    QCOMPARE(messages[0].buttons, 16);
    QVERIFY2(messages[0].prompt.contains(
                 QStringLiteral("「%1.bak」はフォルダーになっているため上書きできません。\r\n"
                                "バックアップを残せないため、保存を取りやめました。")
                     .arg(editor.archivePath())),
             qPrintable(messages[0].prompt));
    QCOMPARE(fixture::ReadFile(editor.archivePath()), loaded);
    QVERIFY(!QFile::exists(editor.archivePath() + u".orig"_qs));
    QVERIFY(editor.form().isWindowModified());
    QCOMPARE(editor.furigana()->text(), QStringLiteral("aﾌﾞｼｮｳ0"));
    QCOMPARE(SelectedRecord().Furigana.text(), QStringLiteral("aﾌﾞｼｮｳ0"));
}

TORVA_GUI_TEST_MAIN(EditorSaves)
#include "tst_EditorSaves.moc"
