/*
 * Drives a real editor window from a fixture and checks the help it gives. The F1 tests show the
 * window, make it active and send the key to one of its controls, then look for a child text
 * browser named "manual" or for a recorded message. Whether the manual file is put into the
 * fixture's folder beforehand decides which of the two is expected. The naming test is run from a
 * table and asks Qt's accessibility interface what a screen reader would be told.
 */
#include <QAccessible>
#include <QTest>
#include <QTextBrowser>

#include "app/ManualWindow.h"
#include "biography/EditorMessages.h"
#include "common/desktop/QtText.h"
#include "tests/app/EditorFixture.h"

using fixture::Editor;

namespace {
// Keys reach the window's shortcuts only while it is the active window.
bool showActive(Editor& editor) {
    // Activation is asynchronous, so the function waits for it and returns false if the window
    // does not become active in time. Callers wrap it in QVERIFY and stop there, before a key
    // press that the shortcut would miss.
    editor.form().show();
    editor.form().activateWindow();
    return QTest::qWaitForWindowActive(&editor.form());
}
}  // namespace

// Help where a modder looks: the manual on F1, and every control's name for assistive technology
// (its label's text, or its own caption).
class EditorHelp : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void f1ShowsTheManualBesideTheEditor();
    void aMissingManualIsTold();
    void everyControlHasItsName_data();
    void everyControlHasItsName();
};

// QTest calls this slot after each test function and each data row, so a manual left open does not
// outlive the test that opened it. topLevelWidgets() returns a list of its own, which deleting a
// window does not change.
void EditorHelp::cleanup() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("manual")) delete window;
}

void EditorHelp::f1ShowsTheManualBesideTheEditor() {
    Editor editor(1);
    // The file must be in place before F1 is pressed. Its text is "# TORVA", a line break and
    // "F1"; the check below expects plain text that starts with "TORVA", so the heading mark must
    // have been rendered and not shown as it stands.
    fixture::WriteFile(editor.dir.filePath(ToQString(kManualFileName)),
                       Bytes{'#', ' ', 'T', 'O', 'R', 'V', 'A', '\n', 'F', '1'});
    QVERIFY(editor.start());
    QVERIFY(showActive(editor));
    QTest::keyClick(editor.search(), Qt::Key_F1);
    auto* manual = editor.form().findChild<QTextBrowser*>(QStringLiteral("manual"));
    QVERIFY(manual);
    QVERIFY(manual->isVisible());
    // The manual is a child object of the form, which is how findChild reaches it, and still a
    // window of its own.
    QVERIFY(manual->isWindow());
    QCOMPARE(manual->windowTitle(), QStringLiteral("TORVA マニュアル"));
    QVERIFY(manual->toPlainText().startsWith(QStringLiteral("TORVA")));
    // A second F1, now from the name list, must not build another manual. findChildren counts
    // hidden children too, so a closed duplicate would also show up here.
    QTest::keyClick(editor.list(), Qt::Key_F1);
    QCOMPARE(editor.form().findChildren<QTextBrowser*>(QStringLiteral("manual")).size(), 1);
    QVERIFY(editor.platform.messages.empty());
}

// No manual is written into the folder here, so F1 must create no browser at all and give one
// message that names the file.
void EditorHelp::aMissingManualIsTold() {
    Editor editor(1);
    QVERIFY(editor.start());
    QVERIFY(showActive(editor));
    QTest::keyClick(editor.search(), Qt::Key_F1);
    QVERIFY(!editor.form().findChild<QTextBrowser*>(QStringLiteral("manual")));
    QCOMPARE(editor.platform.messages.size(), std::size_t{1});
    QCOMPARE(editor.platform.messages[0].title, QStringLiteral("処理エラー"));
    QVERIFY(editor.platform.messages[0].prompt.contains(ToQString(kManualFileName)));
}

void EditorHelp::everyControlHasItsName_data() {
    // Both columns are QString, though the control names below are plain literals: QTest converts
    // a const char* to QString when it is streamed into a row.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // clang-format off
    QTest::newRow("search box")  << "txtSearch"   << QStringLiteral("検索する名前");
    QTest::newRow("検索")        << "btnSearch"   << QStringLiteral("検索");
    QTest::newRow("取込")        << "btnImport"   << QStringLiteral("取込");
    QTest::newRow("出力")        << "btnExport"   << QStringLiteral("出力");
    QTest::newRow("name list")   << "lstName"     << QStringLiteral("武将");
    QTest::newRow("data frame")  << "frmRetData"  << QStringLiteral("データ");
    QTest::newRow("ふりがな")    << "txtRetData0" << QStringLiteral("ふりがな");
    QTest::newRow("生年")        << "txtRetData1" << QStringLiteral("生年");
    QTest::newRow("text frame")  << "frmRetText"  << QStringLiteral("テキスト");
    QTest::newRow("列伝")        << "txtRetText"  << QStringLiteral("列伝");
    QTest::newRow("登録")        << "btnRegist"   << QStringLiteral("登録");
    QTest::newRow("削除")        << "btnDelete"   << QStringLiteral("削除");
    QTest::newRow("保存")        << "btnSave"     << QStringLiteral("保存");
    QTest::newRow("終了")        << "btnExit"     << QStringLiteral("終了");
    // clang-format on
}

void EditorHelp::everyControlHasItsName() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    Editor editor(1);
    QVERIFY(editor.start());
    QWidget* widget = editor.control<QWidget>(control.toUtf8().constData());
    QVERIFY(widget);
    // The interface belongs to Qt's accessibility cache, so the test does not delete it. Null
    // would mean that the control is not exposed to assistive technology.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

TORVA_GUI_TEST_MAIN(EditorHelp)
#include "tst_EditorHelp.moc"
