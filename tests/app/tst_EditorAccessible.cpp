/*
 * Starts the editor once per table row, looks a control up by its object name and compares the
 * name that Qt's accessibility interface reports with the expected one. The rows cover the boxes,
 * buttons, list and frames.
 */
#include <QAccessible>
#include <QTest>

#include "EditorFixture.h"

using fixture::Editor;

// Every control of the window tells its name to assistive technology: its label's text, or its
// own caption.
class EditorAccessible : public QObject {
    Q_OBJECT

private slots:
    void everyControlHasItsName_data();
    void everyControlHasItsName();
};

// QTest pairs this with the test by the _data suffix and runs the test once for each row. A new
// control of the window needs a row here, or its name goes unchecked.
void EditorAccessible::everyControlHasItsName_data() {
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

void EditorAccessible::everyControlHasItsName() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    Editor editor(1);
    QVERIFY(editor.start());
    // The UTF-8 temporary lives until the end of this statement, long enough for control() to copy
    // it into a QString.
    QWidget* widget = editor.control<QWidget>(control.toUtf8().constData());
    QVERIFY(widget);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    // Without this check a widget that has no accessible interface would crash the next line
    // instead of failing its row.
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

TORVA_GUI_TEST_MAIN(EditorAccessible)
#include "tst_EditorAccessible.moc"
