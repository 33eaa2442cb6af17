/*
 * Drives the editor's search by key and by context menu and checks which row ends up selected.
 * Each test builds its own SearchedEditor and must see start() succeed before it goes on, since
 * start() both activates the window and plants the texts to be found. It leaves row 30 selected,
 * so tests that depend on where a search begins select a row of their own. find() fills the box
 * and sends the keys to it; the outcome is read from the selected row, the focus, the selected
 * text and the look of the search box.
 */
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTextCursor>

#include "tests/app/EditorFixture.h"

using fixture::Editor;

namespace {
// The editor on two blocks, its window active, so that its keys reach it; rows 5 and 20 have
// names with zz, row 12 a biography and row 30 a reading that only the search of every field
// finds.
struct SearchedEditor {
    Editor editor{2};

    // Gives false when the window does not become active in time. A test has to stop there, as its
    // keys would not arrive.
    bool start() {
        if (!editor.start()) return false;
        editor.form().show();
        editor.form().activateWindow();
        if (!QTest::qWaitForWindowActive(&editor.form())) return false;
        rename(5, QStringLiteral("zz探す"));
        // Full width and upper case, unlike row 5, so a search for zz reaches both rows only if it
        // ignores width and case.
        rename(20, QStringLiteral("ＺＺ探す"));
        editor.select(12);
        editor.biography()->setPlainText(QStringLiteral("前置き試験語句と後ろ"));
        editor.select(30);
        editor.furigana()->setText(QStringLiteral("ｼｹﾝｺﾞｸ"));
        return true;
    }
    // The row is selected first because the fixture's rename acts on the selected record.
    void rename(int row, const QString& name) {
        editor.select(row);
        editor.rename(name);
    }
    void find(const QString& text, QKeySequence keys) {
        editor.search()->setText(text);
        QTest::keySequence(editor.search(), keys);
    }
};

const QKeySequence kEveryField(Qt::CTRL | Qt::SHIFT | Qt::Key_F);
}  // namespace

class EditorSearch : public QObject {
    Q_OBJECT

private slots:
    void ctrlFPutsTheFocusInTheSearchBoxWithItsTextSelected();
    void f3AndShiftF3StepThroughTheNames();
    void nothingFoundShowsInTheBoxUntilItsTextChanges();
    void everyFieldSelectsTheTextFoundInItsBox();
    void theSearchBoxMenuSearchesEveryField();
};

void EditorSearch::ctrlFPutsTheFocusInTheSearchBoxWithItsTextSelected() {
    SearchedEditor searched;
    QVERIFY(searched.start());
    Editor& editor = searched.editor;
    editor.search()->setText(QStringLiteral("武将"));
    editor.list()->setFocus();
    QTest::keySequence(editor.list(), QKeySequence::Find);
    QVERIFY(editor.search()->hasFocus());
    QCOMPARE(editor.search()->selectedText(), QStringLiteral("武将"));
}

void EditorSearch::f3AndShiftF3StepThroughTheNames() {
    SearchedEditor searched;
    QVERIFY(searched.start());
    Editor& editor = searched.editor;
    editor.select(10);
    // The search starts from row 10, so going forward it meets row 20 before row 5.
    searched.find(QStringLiteral("zz"), QKeySequence(Qt::Key_Return));
    QCOMPARE(editor.selectedLine(), 20);
    // No match follows row 20, so the search wraps round to row 5; Shift+F3 from there wraps back
    // to 20.
    QTest::keySequence(editor.search(), QKeySequence(Qt::Key_F3));
    QCOMPARE(editor.selectedLine(), 5);
    QTest::keySequence(editor.search(), QKeySequence(Qt::SHIFT | Qt::Key_F3));
    QCOMPARE(editor.selectedLine(), 20);
    // Sent to the list this time: the step must not depend on the search box having the focus.
    QTest::keySequence(editor.list(), QKeySequence(Qt::SHIFT | Qt::Key_F3));
    QCOMPARE(editor.selectedLine(), 5);
}

void EditorSearch::nothingFoundShowsInTheBoxUntilItsTextChanges() {
    SearchedEditor searched;
    QVERIFY(searched.start());
    Editor& editor = searched.editor;
    editor.select(10);
    const QColor plain = editor.search()->palette().color(QPalette::Base);
    // Both kinds of search must mark a failure alike. The second pass also needs the first one's
    // mark gone, since it compares with the same plain colour.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Return), kEveryField}) {
        searched.find(QStringLiteral("ZZZQ"), keys);
        QCOMPARE(editor.selectedLine(), 10);
        QCOMPARE(editor.search()->toolTip(), QStringLiteral("見つかりません"));
        QVERIFY(editor.search()->palette().color(QPalette::Base) != plain);
        QVERIFY(editor.platform.messages.empty());
        // Leaves ZZZ, a real change of the text, which has to take the mark away without a new
        // search.
        QTest::keyClick(editor.search(), Qt::Key_Backspace);
        QVERIFY(editor.search()->toolTip() != QStringLiteral("見つかりません"));
        QCOMPARE(editor.search()->palette().color(QPalette::Base), plain);
    }
}

void EditorSearch::everyFieldSelectsTheTextFoundInItsBox() {
    SearchedEditor searched;
    QVERIFY(searched.start());
    Editor& editor = searched.editor;
    editor.select(0);
    searched.find(QStringLiteral("試験語句"), kEveryField);
    QCOMPARE(editor.selectedLine(), 12);
    QVERIFY(editor.biography()->hasFocus());
    QCOMPARE(editor.biography()->textCursor().selectedText(), QStringLiteral("試験語句"));

    // F3 goes on with the search of every field, and finds the reading in its other spelling.
    editor.search()->setText(QStringLiteral("シケンゴク"));
    QTest::keySequence(editor.biography(), kEveryField);
    QCOMPARE(editor.selectedLine(), 30);
    QVERIFY(editor.furigana()->hasFocus());
    // The reading has six characters where the search text has five, as ゴ is written ｺ and ﾞ. The
    // selection therefore has to be measured in the box's own text, not by the length of what was
    // typed.
    QCOMPARE(editor.furigana()->selectedText(), QStringLiteral("ｼｹﾝｺﾞｸ"));
    // Row 30 is the one match, so the search comes round to it again and must count that as found.
    // A search of the names alone would find nothing and set the tooltip.
    QTest::keySequence(editor.furigana(), QKeySequence(Qt::Key_F3));
    QCOMPARE(editor.selectedLine(), 30);
    QCOMPARE(editor.search()->toolTip() == QStringLiteral("見つかりません"), false);
}

void EditorSearch::theSearchBoxMenuSearchesEveryField() {
    SearchedEditor searched;
    QVERIFY(searched.start());
    Editor& editor = searched.editor;
    editor.select(0);
    editor.search()->setText(QStringLiteral("試験語句"));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            editor.search()->mapToGlobal(QPoint(5, 5)));
    // sendEvent returns before the menu is looked for, so the box has to open its menu without
    // waiting for it to close.
    QApplication::sendEvent(editor.search(), &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* everyField = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == QStringLiteral("すべての欄を検索")) everyField = action;
    QVERIFY(everyField);
    QCOMPARE(everyField->shortcut(), kEveryField);
    everyField->trigger();
    // Triggering an action from code leaves the popup open, so it is closed here.
    menu->close();
    QCOMPARE(editor.selectedLine(), 12);
}

TORVA_GUI_TEST_MAIN(EditorSearch)
#include "tst_EditorSearch.moc"
