/*
 * Drives the editor window the way a user does and checks that undo and redo bring back the
 * records, the window's modified mark, the selected line and the text in the boxes. A test starts
 * an Editor fixture, acts on its controls, then compares the global gRetBlocks and
 * SelectedRecord() with copies taken earlier or with fixture::TestRecord. Undo is reached by key,
 * by a box's context menu or by calling Form_Undo, and all three lead to one history for the
 * window, while the search box keeps its own. The expected numbers rest on the records the fixture
 * loads, so a change there has to be carried over here.
 */
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include "tests/app/EditorFixture.h"

using fixture::Editor;

namespace {

// Perform turns each value into key presses, a button click or a fixture call, so a data row or a
// list can name an action. SelectAnother is the one step that must add nothing to the history.
enum class Step {
    TypeReading,
    TypeBirthYear,
    TypeBiography,
    SelectAnother,
    Rename,
    Import,
    Register,
    Delete,
};

// Joins the records of all blocks in order into one list of copies, so a whole archive state can
// be kept and compared with a single ==, and its size can be held against the number of lines in
// the editor's list.
std::vector<RetRecord> Records() {
    std::vector<RetRecord> records;
    for (const RetBlock& block : gRetBlocks)
        records.insert(records.end(), block.Records.begin(), block.Records.end());
    return records;
}

// The mark is Qt's windowModified flag. It has to say whether the archive differs from what was
// loaded or last saved, not whether anything was ever edited.
bool Marked() {
    return ExistingEditorWindow()->isWindowModified();
}

// The box must be a QLineEdit or a QPlainTextEdit, since the second cast is used without a test.
// Moving the caret to the end also drops a selection, so the text is added to the old text instead
// of replacing it. Key clicks are used rather than setText because the history has to see typing
// as it comes from a user.
void TypeAtEnd(QWidget* box, const QString& text) {
    box->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->end(false);
    } else {
        qobject_cast<QPlainTextEdit*>(box)->moveCursor(QTextCursor::End);
    }
    QTest::keyClicks(box, text);
}

void Perform(Editor& editor, Step step) {
    switch (step) {
        case Step::TypeReading:
            TypeAtEnd(editor.furigana(), QStringLiteral("ab"));
            break;
        case Step::TypeBirthYear:
            // The empty text types nothing; the call only sets the focus and puts the caret at the
            // end, so that the two Backspaces remove the last two characters. Both must count as
            // one undo step.
            TypeAtEnd(editor.birthYear(), {});
            QTest::keyClick(editor.birthYear(), Qt::Key_Backspace);
            QTest::keyClick(editor.birthYear(), Qt::Key_Backspace);
            break;
        case Step::TypeBiography:
            // The \r arrives as the Return key, so this step holds a line break and a letter, and
            // one undo has to take back both.
            TypeAtEnd(editor.biography(), QStringLiteral("\rx"));
            break;
        case Step::SelectAnother:
            editor.select(30);
            break;
        case Step::Rename:
            editor.rename(u"真田幸村"_qs);
            break;
        case Step::Import:
            editor.importTestRecord(60);
            break;
        case Step::Register:
            editor.click("btnRegist");
            break;
        case Step::Delete:
            editor.click("btnDelete");
            break;
    }
}

// The key goes to the control as a user would press it there.
void Press(Editor& editor, const char* control, QKeyCombination key) {
    auto* widget = editor.control<QWidget>(control);
    widget->setFocus();
    QTest::keyClick(widget, key.key(), key.keyboardModifiers());
}

// Redo has two key combinations, Ctrl+Y and Ctrl+Shift+Z, and undoAndRedoEachStep runs every row
// with both.
const QKeyCombination kUndo(Qt::ControlModifier, Qt::Key_Z);
const QKeyCombination kRedo(Qt::ControlModifier, Qt::Key_Y);
const QKeyCombination kOtherRedo(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);

// The selected line and what the boxes show are the selected record's, as after a click.
void VerifyShowsSelection(Editor& editor, int line) {
    // A failing QCOMPARE leaves only this helper, not the test that called it; the test is still
    // recorded as failed.
    QCOMPARE(editor.selectedLine(), line);
    QCOMPARE(gCurIndex, line);
    QCOMPARE(editor.furigana()->text(), ToQString(SelectedRecord().Furigana.text()));
    QCOMPARE(editor.birthYear()->text(), ToQString(SelectedRecord().BirthYear.text()));
    QCOMPARE(editor.biography()->toPlainText(), ToQString(SelectedRecord().Text.text()));
}

// The entry name ("edit-undo") of the box's context menu, as the menu offers it.
QAction* MenuEntry(QWidget* box, const char* name) {
    // A scroll area such as the biography box receives its mouse and context menu events through
    // its viewport, so the event goes there; a line edit takes it itself.
    QWidget* surface = box;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(box)) surface = area->viewport();
    const QPoint at = surface->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, surface->mapToGlobal(at));
    QApplication::sendEvent(surface, &event);
    // The menu is found as the active popup right after the event returns, which works only for a
    // menu that is shown without blocking. The result is null when no popup came up or when no
    // entry has the name.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return nullptr;
    // Closed before the search, so that no popup is left open to be taken for the menu of the next
    // call.
    menu->close();
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String(name)) return action;
    }
    return nullptr;
}

}  // namespace

// QtTest keeps the table's values in QVariants, so the enum has to be known as a metatype. The
// macro must stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Step)

class EditorUndo : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs the private slots in the order they are declared and takes the rows of a test
    // from the slot with the same name plus _data, so the two names must stay in step.
    void undoAndRedoEachStep_data();
    void undoAndRedoEachStep();
    void walkTheWholeHistoryAroundASave();
    void typingMergesUntilTheCaretMoves();
    void stepsThatUndoThemselvesLeaveNoMark();
    void boxesHaveNoHistoryOfTheirOwn();
    void contextMenusWalkTheWindowsHistory_data();
    void contextMenusWalkTheWindowsHistory();
    void theSearchBoxUndoesItsOwnText();
    void oneLineBoxesOfferPasteOnlyForText();
};

void EditorUndo::undoAndRedoEachStep_data() {
    QTest::addColumn<Step>("step");
    // The object name of the control that has the focus when the undo and redo keys are pressed.
    // It is mostly not the control the step was made in.
    QTest::addColumn<QByteArray>("keysTo");
    QTest::addColumn<bool>("changes");
    QTest::addColumn<int>("lineAfterUndo");
    QTest::addColumn<int>("lineAfterRedo");
    // The keys go to each control in turn: every one of them but the search box reaches the
    // window's history.
    // clang-format off
    QTest::newRow("type in the reading")    << Step::TypeReading   << QByteArray("txtRetData0") << true  << 7  << 7;
    QTest::newRow("type in the birth year") << Step::TypeBirthYear << QByteArray("txtRetText")  << true  << 7  << 7;
    QTest::newRow("type in the biography")  << Step::TypeBiography << QByteArray("btnSearch")   << true  << 7  << 7;
    QTest::newRow("select another record")  << Step::SelectAnother << QByteArray("txtRetData1") << false << 30 << 30;
    QTest::newRow("rename")                 << Step::Rename        << QByteArray("lstName")     << true  << 7  << 7;
    QTest::newRow("import")                 << Step::Import        << QByteArray("txtRetData1") << true  << 7  << 7;
    QTest::newRow("register")               << Step::Register      << QByteArray("btnSave")     << true  << 99 << 149;
    QTest::newRow("delete")                 << Step::Delete        << QByteArray("txtRetData0") << true  << 99 << 49;
    // clang-format on
}

void EditorUndo::undoAndRedoEachStep() {
    QFETCH(Step, step);
    QFETCH(QByteArray, keysTo);
    QFETCH(bool, changes);
    QFETCH(int, lineAfterUndo);
    QFETCH(int, lineAfterRedo);
    Editor editor(2);
    QVERIFY(editor.start());
    ExistingEditorWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ExistingEditorWindow()));
    editor.select(7);
    const std::vector<RetRecord> before = Records();
    Perform(editor, step);
    const std::vector<RetRecord> after = Records();
    // Makes sure the step did what its row says; otherwise an undo that does nothing would pass
    // unnoticed.
    QCOMPARE(after != before, changes);
    QCOMPARE(Marked(), changes);

    // The second pass can start with undo again because the first ends with the step redone. Each
    // pass thus goes from after to before and back to after.
    for (const QKeyCombination redo : {kRedo, kOtherRedo}) {
        Press(editor, keysTo, kUndo);
        QVERIFY(Records() == before);
        QVERIFY(!Marked());
        VerifyShowsSelection(editor, lineAfterUndo);

        Press(editor, keysTo, redo);
        QVERIFY(Records() == after);
        QCOMPARE(Marked(), changes);
        VerifyShowsSelection(editor, lineAfterRedo);
    }
    QCOMPARE(editor.form().lineCount(), static_cast<int>(after.size()));
}

// Every step of a run is undone back to the loaded archive and redone to the end; the mark is
// off exactly where the archive is as saved.
void EditorUndo::walkTheWholeHistoryAroundASave() {
    Editor editor(2);
    QVERIFY(editor.start());
    editor.select(7);
    // Each step except the selection has to leave exactly one entry in the history, or the state
    // numbers below no longer fit. The typing between Register and Delete matters: a Delete
    // straight after a Register cancels it and leaves no entry, as
    // stepsThatUndoThemselvesLeaveNoMark shows.
    const std::vector steps{Step::TypeReading,   Step::SelectAnother, Step::TypeBiography,
                            Step::Rename,        Step::Import,        Step::Register,
                            Step::TypeBirthYear, Step::Delete,        Step::Delete};
    std::vector<std::vector<RetRecord>> states{Records()};
    std::size_t saved = 0;
    for (const Step step : steps) {
        Perform(editor, step);
        // The loaded archive is state 0 and the eight changing steps make states 1 to 8. The save
        // follows the rename, so saved becomes 3.
        if (step != Step::SelectAnother) states.push_back(Records());
        if (step == Step::Rename) {
            editor.click("btnSave");
            saved = states.size() - 1;
        }
        QCOMPARE(Marked(), states.size() - 1 != saved);
    }
    // Read after the last step, so the comparison at the end shows that walking through the
    // history writes nothing to the archive file.
    const QByteArray savedFile = fixture::ReadFile(editor.archivePath());

    // The condition lowers state before the body runs: with nine states it starts at 8, and the
    // body sees 7 down to 0, the state each undo should reach.
    for (std::size_t state = states.size() - 1; state-- > 0;) {
        editor.form().Form_Undo();
        QVERIFY2(Records() == states[state], qPrintable(QString::number(state)));
        QCOMPARE(Marked(), state != saved);
    }
    editor.form().Form_Undo();  // nothing left to undo
    QVERIFY(Records() == states.front());
    for (std::size_t state = 1; state < states.size(); ++state) {
        editor.form().Form_Redo();
        QVERIFY2(Records() == states[state], qPrintable(QString::number(state)));
        QCOMPARE(Marked(), state != saved);
    }
    QCOMPARE(fixture::ReadFile(editor.archivePath()), savedFile);
}

// With R for the old reading, the text goes from Rab to Ra by Backspace, then to cRa after Home,
// and then gains a d wherever the click put the caret. That makes three steps, and Backspace
// belongs to the first one.
void EditorUndo::typingMergesUntilTheCaretMoves() {
    Editor editor(1);
    QVERIFY(editor.start());
    editor.select(3);
    const QString reading = ToQString(SelectedRecord().Furigana.text());
    TypeAtEnd(editor.furigana(), QStringLiteral("ab"));
    QTest::keyClick(editor.furigana(), Qt::Key_Backspace);
    QTest::keyClick(editor.furigana(), Qt::Key_Home);
    QTest::keyClicks(editor.furigana(), QStringLiteral("c"));
    QTest::mouseClick(editor.furigana(), Qt::LeftButton);
    QTest::keyClicks(editor.furigana(), QStringLiteral("d"));
    const QString typed = ToQString(SelectedRecord().Furigana.text());

    editor.form().Form_Undo();
    // The length is enough to show that d is gone; the place it was typed at depends on where the
    // click landed.
    QCOMPARE(ToQString(SelectedRecord().Furigana.text()).size(), typed.size() - 1);
    editor.form().Form_Undo();
    // Only the c goes, and the a stays as the result of the first step, in which the b was typed
    // and erased.
    QCOMPARE(ToQString(SelectedRecord().Furigana.text()), reading + u'a');
    editor.form().Form_Undo();
    QCOMPARE(ToQString(SelectedRecord().Furigana.text()), reading);
    QVERIFY(!Marked());

    // A step is one record's: typing on in the same box after selecting another begins a new one.
    TypeAtEnd(editor.biography(), QStringLiteral("x"));
    editor.select(4);
    TypeAtEnd(editor.biography(), QStringLiteral("y"));
    editor.form().Form_Undo();
    // The undo takes the y from record 4 alone. Had the two runs of typing merged, the x of record
    // 3 would be gone too.
    QCOMPARE(ToQString(gRetBlocks[0].Records[4].Text.text()),
             ToQString(fixture::TestRecord(4).Text.text()));
    QCOMPARE(ToQString(gRetBlocks[0].Records[3].Text.text()),
             ToQString(fixture::TestRecord(3).Text.text()) + u'x');
}

void EditorUndo::stepsThatUndoThemselvesLeaveNoMark() {
    Editor editor(1);
    QVERIFY(editor.start());
    editor.select(3);
    TypeAtEnd(editor.furigana(), QStringLiteral("a"));
    QVERIFY(Marked());
    QTest::keyClick(editor.furigana(), Qt::Key_Backspace);
    // Typing and erasing the same letter brings the record back to its loaded text, so the mark
    // must go off without any undo.
    QVERIFY(!Marked());

    editor.click("btnRegist");
    QVERIFY(Marked());
    editor.click("btnDelete");
    QVERIFY(!Marked());
    QCOMPARE(gRetBlocks.size(), std::size_t{1});
    // Were the delete still in the history, this undo would bring the registered block back and
    // the count would be 2.
    editor.form().Form_Undo();  // the history is empty again
    QCOMPARE(gRetBlocks.size(), std::size_t{1});
    QVERIFY(!Marked());
}

// The box's own undo would take back its own typing; the window's takes back the last change.
void EditorUndo::boxesHaveNoHistoryOfTheirOwn() {
    Editor editor(1);
    QVERIFY(editor.start());
    editor.select(7);
    TypeAtEnd(editor.furigana(), QStringLiteral("ab"));
    const QString typed = ToQString(SelectedRecord().Furigana.text());
    editor.rename(u"真田幸村"_qs);
    Press(editor, "txtRetData0", kUndo);
    // 武将7 is the name record 7 was loaded with, so the rename is what was taken back, while the
    // earlier typing stays in both the record and the box.
    QCOMPARE(ToQString(SelectedRecord().Name.text()), QStringLiteral("武将7"));
    QCOMPARE(ToQString(SelectedRecord().Furigana.text()), typed);
    QCOMPARE(editor.furigana()->text(), typed);
}

void EditorUndo::contextMenusWalkTheWindowsHistory_data() {
    QTest::addColumn<QByteArray>("box");
    QTest::newRow("reading") << QByteArray("txtRetData0");
    QTest::newRow("biography") << QByteArray("txtRetText");
}

void EditorUndo::contextMenusWalkTheWindowsHistory() {
    QFETCH(QByteArray, box);
    Editor editor(1);
    QVERIFY(editor.start());
    editor.select(7);
    TypeAtEnd(editor.control<QWidget>(box), QStringLiteral("ab"));
    editor.rename(u"真田幸村"_qs);
    QWidget* widget = editor.control<QWidget>(box);
    // Opens a new menu at each call, so the entry's enabled state is the one after the last undo
    // or redo.
    const auto entry = [&](const char* name) { return MenuEntry(widget, name); };
    QAction* undo = entry("edit-undo");
    QVERIFY(undo && undo->isEnabled());
    undo->trigger();
    QCOMPARE(ToQString(SelectedRecord().Name.text()), QStringLiteral("武将7"));
    // The typed ab must outlive the undo of the rename. Depending on the row it is in the reading
    // or in the biography, so a difference in either one will do.
    QVERIFY(ToQString(SelectedRecord().Furigana.text()) !=
                ToQString(fixture::TestRecord(7).Furigana.text()) ||
            ToQString(SelectedRecord().Text.text()) !=
                ToQString(fixture::TestRecord(7).Text.text()));
    QAction* redo = entry("edit-redo");
    QVERIFY(redo && redo->isEnabled());
    redo->trigger();
    QCOMPARE(ToQString(SelectedRecord().Name.text()), QStringLiteral("真田幸村"));
    // The rename was the only step undone, so once it is redone nothing is left to redo.
    QVERIFY(!entry("edit-redo")->isEnabled());
}

// The search box keeps its own history: Ctrl+Z there took back the archive's last edit, even
// past a save, instead of the search text.
void EditorUndo::theSearchBoxUndoesItsOwnText() {
    Editor editor(1);
    QVERIFY(editor.start());
    ExistingEditorWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ExistingEditorWindow()));
    editor.select(7);
    editor.rename(u"真田幸村"_qs);
    TypeAtEnd(editor.search(), QStringLiteral("sa"));
    Press(editor, "txtSearch", kUndo);
    // One undo takes back both typed letters, and the rename in the archive and its mark stay as
    // they were.
    QCOMPARE(editor.search()->text(), QString());
    QCOMPARE(ToQString(SelectedRecord().Name.text()), QStringLiteral("真田幸村"));
    QVERIFY(Marked());
    Press(editor, "txtSearch", kRedo);
    QCOMPARE(editor.search()->text(), QStringLiteral("sa"));
    QCOMPARE(ToQString(SelectedRecord().Name.text()), QStringLiteral("真田幸村"));
}

// The menu that takes the box's undo and redo keeps the box's rule for 貼り付け.
void EditorUndo::oneLineBoxesOfferPasteOnlyForText() {
    Editor editor(1);
    QVERIFY(editor.start());
    // Holds a link and no text of its own. The clipboard takes ownership in setMimeData, so it is
    // not deleted here.
    auto* links = new QMimeData;
    links->setUrls({QUrl(QStringLiteral("file:///tmp/bfile.qdt"))});
    QGuiApplication::clipboard()->setMimeData(links);
    // The biography box is held to the same rule, although it has more than one line.
    for (QWidget* box : std::initializer_list<QWidget*>{editor.furigana(), editor.biography()}) {
        QAction* paste = MenuEntry(box, "edit-paste");
        QVERIFY(paste);
        QVERIFY(!paste->isEnabled());
    }
    QGuiApplication::clipboard()->setText(QStringLiteral("ﾖﾐ"));
    QVERIFY(MenuEntry(editor.furigana(), "edit-paste")->isEnabled());
}

TORVA_GUI_TEST_MAIN(EditorUndo)
#include "common/desktop/QtText.h"
#include "tst_EditorUndo.moc"
