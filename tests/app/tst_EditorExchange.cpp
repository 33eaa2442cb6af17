#include <QTest>

#include "tests/app/EditorFixture.h"

using fixture::Editor;

namespace {
// Builds the answer of a user who picked `path`; the last member stays empty.
OpenFileOutcome Chosen(const QString& path) {
    return {OpenFileOutcome::Kind::Chosen, path, {}};
}
}  // namespace

class EditorExchange : public QObject {
    Q_OBJECT

private slots:
    void exportThenImportCopiesRecord();
    void importCancelledChangesNothing();
    void badFilesLeaveRecord_data();
    void badFilesLeaveRecord();
    void refusedExportNameIsReported();
};

void EditorExchange::exportThenImportCopiesRecord() {
    Editor editor(2);
    QVERIFY(editor.start());
    editor.select(60);
    editor.click("btnExport");
    QCOMPARE(editor.platform.messages.size(), std::size_t{1});
    QCOMPARE(editor.platform.messages[0].prompt, QStringLiteral("データを出力しました。"));
    QCOMPARE(editor.platform.messages[0].buttons, 64);
    QCOMPARE(editor.platform.messages[0].title, QStringLiteral("完了"));
    // The file is named after the record and placed in the archive's folder.
    const QString exported = editor.dir.filePath(QStringLiteral("武将60.qdx"));
    QVERIFY(QFileInfo(exported).isFile());

    editor.select(7);
    // Must be queued before the click, since the import asks for its file while the click is being
    // handled.
    editor.platform.dialogAnswers.push_back(Chosen(exported));
    editor.click("btnImport");
    QCOMPARE(editor.platform.dialogRequests.size(), std::size_t{1});
    QCOMPARE(editor.platform.dialogRequests[0].filter,
             QStringLiteral("Tessaro武将列伝ファイル (*.qdx)|*.qdx"));
    // Compares the complete record, so a field the exchange dropped would be noticed even if it is
    // not on screen.
    QCOMPARE(gRetBlocks[0].Records[7], fixture::TestRecord(60));
    QCOMPARE(editor.form().line(7), QStringLiteral("0007 - 武将60"));
    QCOMPARE(editor.furigana()->text(), QStringLiteral("ﾌﾞｼｮｳ60"));
    QCOMPARE(editor.biography()->toPlainText(), QStringLiteral("一行目60\n二行目"));
    QCOMPARE(editor.platform.messages.size(), std::size_t{2});
    QCOMPARE(editor.platform.messages[1].prompt, QStringLiteral("データを読込みました。"));
    QCOMPARE(editor.platform.messages[1].buttons, 64);
    QCOMPARE(editor.platform.messages[1].title, QStringLiteral("完了"));
    // Both lines now bear the same name. Searching from 7 finds 60, and searching again wraps
    // round to 7, so the search sees the imported name too.
    editor.search()->setText(QStringLiteral("武将60"));
    editor.click("btnSearch");
    QCOMPARE(editor.selectedLine(), 60);
    editor.click("btnSearch");
    QCOMPARE(editor.selectedLine(), 7);
}

void EditorExchange::importCancelledChangesNothing() {
    Editor editor(1);
    QVERIFY(editor.start());
    editor.select(3);
    // No dialog answer is queued, which the fixture treats as a cancelled dialog.
    editor.click("btnImport");
    QCOMPARE(editor.platform.dialogRequests.size(), std::size_t{1});
    QVERIFY(editor.platform.messages.empty());
    QCOMPARE(gRetBlocks[0].Records[3], fixture::TestRecord(3));
}

void EditorExchange::badFilesLeaveRecord_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("title");
    // Each field is one letter followed by its own three-byte end mark. The length is passed
    // explicitly so that exactly these bytes are taken.
    const QByteArray name = QByteArray("A") + QByteArray("\x20\x1b\x6b", 3);
    const QByteArray furigana = QByteArray("B") + QByteArray("\x1b\x48\x20", 3);
    const QByteArray year = QByteArray("C") + QByteArray("\x05\x05\x05", 3);
    // clang-format off
    QTest::newRow("empty file")        << QByteArray()                              << "入力ファイルが不正です。" << 16 << "入力エラー";
    // The last field has two of its three end bytes, so its end is never found.
    QTest::newRow("no text end")       << name + furigana + year + "D\x05\x05"      << "入力ファイルが不正です。" << 16 << "入力エラー";
    // The name's end mark comes first with nothing before it, so the name is empty and the file is
    // refused.
    QTest::newRow("empty name")        << QByteArray("\x20\x1b\x6b", 3) + furigana + year + "D\x05\x05\x05"
                                                                                    << "入力ファイルが不正です。" << 16 << "入力エラー";
    // A missing file is turned away by the dialog helper, which then asks again.
    QTest::newRow("missing")          << QByteArray("-")                           << "指定されたファイルは存在しません。" << 48 << "ファイル選択";
    // clang-format on
}

void EditorExchange::badFilesLeaveRecord() {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QFETCH(int, icon);
    QFETCH(QString, title);
    Editor editor(1);
    QVERIFY(editor.start());
    editor.select(3);
    const QString path = editor.dir.filePath(QStringLiteral("bad.qdx"));
    // A content of "-" means that no file is written, so the chosen path does not exist.
    if (content != "-") fixture::WriteFile(path, Bytes(content.begin(), content.end()));
    editor.platform.dialogAnswers.push_back(Chosen(path));
    editor.click("btnImport");
    QCOMPARE(editor.platform.endCount, 0);
    // Exactly one message, also for the missing file: when the dialog asks again, no answer is
    // left and the import ends as cancelled.
    QCOMPARE(editor.platform.messages.size(), std::size_t{1});
    QCOMPARE(editor.platform.messages[0].prompt, message);
    QCOMPARE(editor.platform.messages[0].buttons, icon);
    QCOMPARE(editor.platform.messages[0].title, title);
    // A refused file must not leave a half-read record behind, so the record, the list line and
    // the field are all checked.
    QCOMPARE(gRetBlocks[0].Records[3], fixture::TestRecord(3));
    QCOMPARE(editor.form().line(3), QStringLiteral("0003 - 武将3"));
    QCOMPARE(editor.furigana()->text(), QStringLiteral("ﾌﾞｼｮｳ3"));
}

void EditorExchange::refusedExportNameIsReported() {
    Editor editor(1);
    QVERIFY(editor.start());
    editor.select(2);
    // The name is set directly in the record and would lead out of the archive's folder if used as
    // a file name.
    gRetBlocks[0].Records[2].Name.setText(u"../外");
    editor.click("btnExport");
    QCOMPARE(editor.platform.endCount, 0);
    QCOMPARE(editor.platform.messages.size(), std::size_t{1});
    // The wording is left open; it need only be present and differ from the success message.
    QVERIFY(!editor.platform.messages[0].prompt.isEmpty());
    QVERIFY(editor.platform.messages[0].prompt != QStringLiteral("データを出力しました。"));
    QCOMPARE(editor.platform.messages[0].buttons, 48);
    QCOMPARE(editor.platform.messages[0].title, QStringLiteral("処理エラー"));
    // Looks in the parent folder, where the file would have landed.
    QVERIFY(!QFileInfo::exists(editor.dir.filePath(QStringLiteral("../外.qdx"))));
    QVERIFY(ExistingEditorWindow()->isVisible());
}

TORVA_GUI_TEST_MAIN(EditorExchange)
#include "common/desktop/QtText.h"
#include "tst_EditorExchange.moc"
