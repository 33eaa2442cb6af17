/*
 * Checks the ways tables, single records and whole archives go out of the editor and come back in.
 * StartActive opens the editor with its window active so that its keys work; EditedTable makes a
 * table by exporting and changing one name; Drop plays a file dropped on a widget. Answers to
 * message boxes and file dialogs are queued in editor.platform before the action that asks, and
 * the boxes shown are read back from its messages in order. Tests that index that list from 0
 * after earlier steps therefore clear it first.
 */
#include <QAction>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "common/desktop/MessageBox.h"
#include "tests/app/EditorFixture.h"

using fixture::Editor;

namespace {

const QKeyCombination kExportCsv(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_C);

// The window's keys reach it only while it is the active window, as for a person.
bool StartActive(Editor& editor) {
    if (!editor.start()) return false;
    editor.form().activateWindow();
    return QTest::qWaitForWindowActive(&editor.form());
}

// The table written by the list's key, with record 7 renamed in it: a table a modder edited.
QString EditedTable(Editor& editor) {
    // The table is on disk when keyClick returns. The export also leaves its own message, which a
    // caller has to clear before it counts messages.
    QTest::keyClick(editor.list(), kExportCsv.key(), kExportCsv.keyboardModifiers());
    const QString path = editor.dir.filePath(QStringLiteral("edited.csv"));
    QByteArray table = fixture::ReadFile(editor.dir.filePath(QStringLiteral("bfile.csv")));
    // A replacement of bytes, which relies on the table and this source both being UTF-8. If the
    // row were written differently, nothing would be replaced and the import would find no change
    // to ask about.
    table.replace("0007,武将7,", "0007,武将七,");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(table);
    return path;
}

// Sends the events straight to the target, with no mouse or drag of the system. Both are handled
// before sendEvent returns, so the data can live on the stack.
void Drop(QWidget* target, const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = target->rect().center();
    // The enter event has to come first: Qt hands a drop to the widget that accepted the drag. If
    // it is refused, QVERIFY leaves the helper and no drop is sent.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

enum class Route { Menu, Drop };

}  // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template, which has to
// be done at global scope.
Q_DECLARE_METATYPE(Route)

class EditorTables : public QObject {
    Q_OBJECT

private slots:
    void keysWriteTheTableBesideTheArchive_data();
    void keysWriteTheTableBesideTheArchive();
    void anEditedTableIsKeptBeforeItIsReplaced();
    void aTableComesBackAsOneStep_data();
    void aTableComesBackAsOneStep();
    void aRefusedTableChangesNothing();
    void aDroppedRecordIsTakenOverTheSelectedOne();
    void aDroppedArchiveOpensOnceTheEditsMayGo_data();
    void aDroppedArchiveOpensOnceTheEditsMayGo();
};

void EditorTables::keysWriteTheTableBesideTheArchive_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("format");
    QTest::newRow("csv") << int(Qt::Key_C) << QStringLiteral("csv");
    QTest::newRow("tsv") << int(Qt::Key_T) << QStringLiteral("tsv");
    QTest::newRow("json") << int(Qt::Key_J) << QStringLiteral("json");
}

void EditorTables::keysWriteTheTableBesideTheArchive() {
    QFETCH(int, key);
    QFETCH(QString, format);
    Editor editor(2);
    QVERIFY(StartActive(editor));
    // The text box has the focus to show that it does not swallow the keys: the table must be
    // written and the box must stay empty, which the last check confirms.
    editor.search()->setFocus();
    QTest::keyClick(editor.search(), Qt::Key(key), Qt::ControlModifier | Qt::ShiftModifier);
    // The session has not changed since the key, so exporting again gives the bytes the file must
    // hold. The format's name serves both to choose the view and as the file's extension.
    const Bytes expected = TheSession().exportTable(ViewOf(format)).bytes;
    QCOMPARE(fixture::ReadFile(editor.dir.filePath(u"bfile."_qs + format)),
             QByteArray(reinterpret_cast<const char*>(expected.data()),
                        static_cast<qsizetype>(expected.size())));
    QCOMPARE(editor.platform.messages.size(), std::size_t{1});
    QCOMPARE(editor.platform.messages[0].title, QStringLiteral("完了"));
    QCOMPARE(editor.search()->text(), QString());
}

void EditorTables::anEditedTableIsKeptBeforeItIsReplaced() {
    Editor editor(1);
    QVERIFY(StartActive(editor));
    const QString table = editor.dir.filePath(QStringLiteral("bfile.csv"));
    // Stands for a table with a person's work in it, under the very name the export writes to.
    fixture::WriteFile(table, Bytes{'m', 'i', 'n', 'e'});
    QTest::keyClick(editor.list(), kExportCsv.key(), kExportCsv.keyboardModifiers());
    // The old bytes must survive under the added .bak, and the message has to say so.
    QCOMPARE(fixture::ReadFile(table + u".bak"_qs), QByteArray("mine"));
    QVERIFY(editor.platform.messages.back().prompt.endsWith(
        QStringLiteral("前の表は bfile.csv.bak に残しました。")));
}

void EditorTables::aTableComesBackAsOneStep_data() {
    QTest::addColumn<Route>("route");
    QTest::addColumn<int>("answer");
    QTest::newRow("context menu, はい") << Route::Menu << kAnswerYes;
    QTest::newRow("dropped on the window, はい") << Route::Drop << kAnswerYes;
    QTest::newRow("context menu, いいえ") << Route::Menu << kAnswerNo;
}

// The import first shows every change it makes and asks; いいえ, the default, changes nothing.
void EditorTables::aTableComesBackAsOneStep() {
    QFETCH(Route, route);
    QFETCH(int, answer);
    Editor editor(2);
    QVERIFY(StartActive(editor));
    const QString path = EditedTable(editor);
    // Drops the message of the export in EditedTable, so that messages[0] is the import's
    // question.
    editor.platform.messages.clear();
    editor.platform.messageAnswers.push_back(answer);
    if (route == Route::Menu) {
        // The menu asks for a file, so its dialog needs an answer queued; a drop brings the path
        // with it.
        editor.platform.dialogAnswers.push_back({OpenFileOutcome::Kind::Chosen, path, {}});
        editor.list()->findChild<QAction*>(QStringLiteral("mnuImportTable"))->trigger();
    } else {
        Drop(editor.list(), path);
    }
    QVERIFY(!editor.platform.messages.empty());
    const auto& question = editor.platform.messages[0];
    QCOMPARE(question.buttons, kButtonsYesNo | kDefaultSecondButton | kIconExclamation);
    // The prompt has to name the record and its new name, so that a person can judge the change
    // before agreeing.
    QVERIFY2(question.prompt.contains(QStringLiteral("0007")), qPrintable(question.prompt));
    QVERIFY(question.prompt.contains(QStringLiteral("武将七")));
    if (answer == kAnswerNo) {
        // After いいえ no second box may follow, and neither the name nor the modified mark may
        // change.
        QCOMPARE(editor.platform.messages.size(), std::size_t{1});
        QCOMPARE(editor.form().line(7), QStringLiteral("0007 - 武将7"));
        QVERIFY(!ExistingEditorWindow()->isWindowModified());
        return;
    }
    QCOMPARE(editor.form().line(7), QStringLiteral("0007 - 武将七"));
    QCOMPARE(editor.platform.messages.size(), std::size_t{2});
    QCOMPARE(editor.platform.messages[1].title, QStringLiteral("完了"));
    QVERIFY(ExistingEditorWindow()->isWindowModified());

    // A single undo must take the whole import back, and the window must then count as unmodified
    // again.
    editor.form().Form_Undo();
    QCOMPARE(editor.form().line(7), QStringLiteral("0007 - 武将7"));
    QVERIFY(!ExistingEditorWindow()->isWindowModified());
}

void EditorTables::aRefusedTableChangesNothing() {
    Editor editor(1);
    QVERIFY(StartActive(editor));
    const QString path = editor.dir.filePath(QStringLiteral("bad.csv"));
    fixture::WriteFile(path, Bytes{'x', ',', 'y', '\n'});
    Drop(editor.list(), path);
    // One box and no question: the table is refused before any change is offered.
    QCOMPARE(editor.platform.messages.size(), std::size_t{1});
    QCOMPARE(editor.platform.messages[0].title, QStringLiteral("入力エラー"));
    // The expected text comes from the session itself, given the same bytes and the bare file
    // name, so the test does not fix the wording. What it checks is that the window passes the
    // reason on unchanged.
    QCOMPARE(editor.platform.messages[0].prompt,
             ToQString(TheSession().importTable(Bytes{'x', ',', 'y', '\n'}, u"bad.csv").text));
    QVERIFY(!ExistingEditorWindow()->isWindowModified());
}

void EditorTables::aDroppedRecordIsTakenOverTheSelectedOne() {
    Editor editor(1);
    QVERIFY(StartActive(editor));
    std::int32_t textStart = 0;
    const QString path = editor.dir.filePath(QStringLiteral("other.qdx"));
    fixture::WriteFile(path, Fnc_PutRetData(fixture::TestRecord(44), textStart));
    editor.select(3);
    Drop(editor.list(), path);
    // The name comes from the dropped record, 44, but the number stays 0003: the record is put in
    // the selected place and does not bring its own.
    QCOMPARE(editor.form().line(3), QStringLiteral("0003 - 武将44"));
    QCOMPARE(editor.platform.messages.back().prompt, QStringLiteral("データを読込みました。"));
}

void EditorTables::aDroppedArchiveOpensOnceTheEditsMayGo_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opens");
    QTest::newRow("いいえ: opened, the edits dropped") << kAnswerNo << true;
    QTest::newRow("キャンセル: nothing changes") << kAnswerCancel << false;
}

// Another archive dropped on the window opens after the unsaved-edits question; its folder then
// takes the saves, and the caption names it.
void EditorTables::aDroppedArchiveOpensOnceTheEditsMayGo() {
    QFETCH(int, answer);
    QFETCH(bool, opens);
    Editor editor(1);
    QVERIFY(StartActive(editor));
    const QString other = editor.dir.filePath(QStringLiteral("other.qdt"));
    // Two blocks against the one that is open, so the line count, 100 or 50, tells which archive
    // is loaded.
    fixture::WriteFile(other, fixture::ArchiveBytes(fixture::TestBlocks(2)));
    editor.rename(QStringLiteral("未保存"));
    editor.platform.messages.clear();
    editor.platform.messageAnswers.push_back(answer);
    Drop(editor.list(), other);
    QCOMPARE(editor.platform.messages.size(), std::size_t{1});
    QCOMPARE(editor.platform.messages[0].title, QStringLiteral("未保存の変更"));
    QCOMPARE(editor.platform.messages[0].prompt,
             QStringLiteral("変更が保存されていません。保存してから別のアーカイブを開きますか？"));
    QCOMPARE(editor.form().lineCount(), opens ? 100 : 50);
    // After いいえ the new archive starts without edits; after キャンセル the old one is still there with
    // its rename unsaved.
    QCOMPARE(ExistingEditorWindow()->isWindowModified(), !opens);
    QCOMPARE(editor.form().windowTitle().contains(QStringLiteral("other.qdt")), opens);
    if (!opens) return;
    const QByteArray before = fixture::ReadFile(other);
    editor.select(60);
    editor.rename(QStringLiteral("別の名"));
    editor.click("btnSave");
    QCOMPARE(editor.platform.messages.back().prompt, QStringLiteral("保存が完了しました。"));
    // The backup must hold the dropped archive's earlier bytes and stand beside it, which shows
    // that the save went there and not to the archive opened first.
    QCOMPARE(fixture::ReadFile(other + u".bak"_qs), before);
    QVERIFY(fixture::ReadFile(other) != before);
}

TORVA_GUI_TEST_MAIN(EditorTables)
#include "tst_EditorTables.moc"
