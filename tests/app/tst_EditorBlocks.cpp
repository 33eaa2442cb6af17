/*
 * Registers and deletes whole blocks of 50 records through the buttons, then checks the program
 * state, the list and the boxes against each other. Each test starts an editor of its own, so none
 * depends on what another left in the global blocks. Both actions work at the end of the archive
 * and move the selection to the new last line.
 */
#include <QTest>

#include "tests/app/EditorFixture.h"

using fixture::Editor;

class EditorBlocks : public QObject {
    Q_OBJECT

private slots:
    void registersBlockOfPlaceholders();
    void deletesLastBlockWhateverIsSelected();
    void registerThenDeleteRestores();
    void limits_data();
    void limits();
};

void EditorBlocks::registersBlockOfPlaceholders() {
    Editor editor(3);
    QVERIFY(editor.start());
    editor.select(20);
    editor.click("btnRegist");
    QCOMPARE(gRetBlocks.size(), std::size_t{4});
    QCOMPARE(editor.form().lineCount(), 200);
    QCOMPARE(editor.form().line(150), QStringLiteral("0150 - 登録１"));
    QCOMPARE(editor.form().line(159), QStringLiteral("0159 - 登録１０"));
    QCOMPARE(editor.form().line(199), QStringLiteral("0199 - 登録５０"));
    QCOMPARE(editor.selectedLine(), 199);
    QCOMPARE(gCurBlock, 4);
    QCOMPARE(gCurSlot, 49);
    QCOMPARE(editor.furigana()->text(), QStringLiteral("ﾄｳﾛｸ50"));
    QCOMPARE(editor.birthYear()->text(), QStringLiteral("????～????"));
    QCOMPARE(editor.biography()->toPlainText(), QStringLiteral("未入力"));
    QCOMPARE(gRetBlocks[3].Records[49], NewRegisteredBlock().Records[49]);
    QVERIFY(editor.platform.messages.empty());
}

void EditorBlocks::deletesLastBlockWhateverIsSelected() {
    Editor editor(3);
    QVERIFY(editor.start());
    editor.select(10);
    editor.click("btnDelete");
    QCOMPARE(gRetBlocks.size(), std::size_t{2});
    QCOMPARE(editor.form().lineCount(), 100);
    QCOMPARE(editor.selectedLine(), 99);
    QCOMPARE(gCurBlock, 2);
    QCOMPARE(gCurSlot, 49);
    QCOMPARE(editor.furigana()->text(), ToQString(fixture::TestRecord(99).Furigana.text()));
    QVERIFY(editor.list()->selectionModel()->isSelected(editor.list()->currentIndex()));
    QCOMPARE(gRetBlocks[1].Records[49], fixture::TestRecord(99));
}

void EditorBlocks::registerThenDeleteRestores() {
    Editor editor(2);
    QVERIFY(editor.start());
    const auto blocks = gRetBlocks;
    editor.click("btnRegist");
    editor.search()->setText(QStringLiteral("登録2"));
    editor.click("btnSearch");
    QCOMPARE(editor.selectedLine(), 101);
    editor.click("btnDelete");
    QCOMPARE(gRetBlocks.size(), blocks.size());
    for (std::size_t b = 0; b < blocks.size(); ++b)
        QVERIFY(gRetBlocks[b].Records == blocks[b].Records);
    QCOMPARE(editor.form().lineCount(), 100);
    QCOMPARE(editor.selectedLine(), 99);
    // The placeholders are gone, so the same search finds nothing and leaves the selection where
    // it was.
    editor.click("btnSearch");
    QCOMPARE(editor.selectedLine(), 99);
}

// The rows stand on both sides of each limit: 1 to 200 blocks, the largest archive having 200 * 50
// = 10000 lines. An empty message means that the action goes through.
void EditorBlocks::limits_data() {
    QTest::addColumn<int>("blocks");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("blocksAfter");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("register at 199 blocks") << 199 << "btnRegist" << 200 << "";
    QTest::newRow("register at 200 blocks") << 200 << "btnRegist" << 200 << "これ以上登録できません。";
    QTest::newRow("delete at 2 blocks")     << 2   << "btnDelete" << 1   << "";
    QTest::newRow("delete at 1 block")      << 1   << "btnDelete" << 1   << "これ以上削除できません。";
    // clang-format on
}

void EditorBlocks::limits() {
    QFETCH(int, blocks);
    QFETCH(QString, button);
    QFETCH(int, blocksAfter);
    QFETCH(QString, message);
    Editor editor(1);
    QVERIFY(editor.start());
    // The blocks go straight into the program state, so the list built at start-up for one block
    // must be filled again before a line is selected.
    gRetBlocks = fixture::TestBlocks(blocks);
    editor.form().Sub_AddLstName();
    editor.select(5);
    editor.click(button.toUtf8().constData());
    QCOMPARE(gRetBlocks.size(), static_cast<std::size_t>(blocksAfter));
    QCOMPARE(editor.form().lineCount(), blocksAfter * 50);
    if (message.isEmpty()) {
        QVERIFY(editor.platform.messages.empty());
        QCOMPARE(editor.selectedLine(), blocksAfter * 50 - 1);
    } else {
        QCOMPARE(editor.platform.messages.size(), std::size_t{1});
        QCOMPARE(editor.platform.messages[0].prompt, message);
        QCOMPARE(editor.platform.messages[0].buttons, 48);
        QCOMPARE(editor.platform.messages[0].title, QStringLiteral("処理エラー"));
        QCOMPARE(editor.selectedLine(), 5);
    }
}

TORVA_GUI_TEST_MAIN(EditorBlocks)
#include "common/desktop/QtText.h"
#include "tst_EditorBlocks.moc"
