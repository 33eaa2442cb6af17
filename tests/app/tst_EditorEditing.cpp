/*
 * Checks that selecting, typing, renaming, searching and saving keep the widgets, the list model
 * and the records in gRetBlocks in step. Tests start an Editor on a generated archive, act through
 * widgets or the fixture's helpers, then compare the globals, the visible text, the recorded
 * messages and the saved bytes. Selection is the hub: it sets gCurIndex, gCurBlock and gCurSlot,
 * and typing, renaming and importing then act on the selected record. The globals are shared by
 * the whole process, so each test starts an editor of its own before it reads them.
 */
#include <QGroupBox>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>

#include "codec/Ls11Encoder.h"
#include "tests/app/EditorFixture.h"
#include "tests/support/SecondSpellings.h"
#include "tests/support/TooLongBlock.h"

using fixture::Editor;

class EditorEditing : public QObject {
    Q_OBJECT

private slots:
    void selectionNamesBlockAndSlot_data();
    void selectionNamesBlockAndSlot();
    void keyboardAndMouseSelect();
    void selectedLineCannotBeDeselected();
    void showingNeverChangesRecord_data();
    void showingNeverChangesRecord();
    void typingStoresAtOnce();
    void secondSpellingsShowAndSurviveEdits();
    void renames_data();
    void renames();
    void listIsToldOfEveryChange_data();
    void listIsToldOfEveryChange();
    void searches_data();
    void searches();
    void enterInSearchBoxSearchesAndReachesTheBox();
    void savesAndReportsCompletion();
    void failedSaveKeepsEdits();
    void typingIsRefusedAtTheKeystrokeThatWouldOverfillTheBlock();
};

void EditorEditing::selectionNamesBlockAndSlot_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("slot");
    // clang-format off
    QTest::newRow("49")  << 49  << 1 << 49;
    QTest::newRow("50")  << 50  << 2 << 0;
    QTest::newRow("137") << 137 << 3 << 37;
    // clang-format on
}

void EditorEditing::selectionNamesBlockAndSlot() {
    QFETCH(int, line);
    QFETCH(int, block);
    QFETCH(int, slot);
    Editor editor(3);
    QVERIFY(editor.start());
    editor.select(line);
    QCOMPARE(gProcName, "txtRetText_Change");
    QCOMPARE(gCurIndex, line);
    QCOMPARE(gCurBlock, block);
    QCOMPARE(gCurSlot, slot);
    // The expected record is built from the line number alone, so a wrong block or slot shows up
    // as wrong field text.
    const RetRecord expected = fixture::TestRecord(line);
    QCOMPARE(editor.furigana()->text(), ToQString(expected.Furigana.text()));
    QCOMPARE(editor.birthYear()->text(), ToQString(expected.BirthYear.text()));
    QCOMPARE(editor.biography()->toPlainText(), ToQString(expected.Text.text()));
}

void EditorEditing::keyboardAndMouseSelect() {
    Editor editor(1);
    QVERIFY(editor.start());
    QListView* list = editor.list();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(gCurIndex, 1);
    QCOMPARE(editor.furigana()->text(), QStringLiteral("ﾌﾞｼｮｳ1"));
    const QRect third = list->visualRect(list->model()->index(2, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
    QCOMPARE(gCurIndex, 2);
    QCOMPARE(editor.birthYear()->text(), QStringLiteral("1502～1600"));
    // The cursor has to return to the front when a new record is shown, or a long value would
    // appear scrolled to its end.
    QCOMPARE(editor.birthYear()->cursorPosition(), 0);
    QCOMPARE(editor.furigana()->cursorPosition(), 0);
}

// In a Qt list with single selection, Ctrl+click and Ctrl+Space normally deselect the selected
// line. The editor has to keep it, because the fields go on showing that record.
void EditorEditing::selectedLineCannotBeDeselected() {
    Editor editor(1);
    QVERIFY(editor.start());
    editor.select(4);
    QListView* list = editor.list();
    const QPoint at = list->visualRect(list->model()->index(4, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
    // Deselecting would leave the current index where it was, so the selection model has to be
    // asked as well.
    QVERIFY(list->selectionModel()->isSelected(list->currentIndex()));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(list->selectionModel()->isSelected(list->currentIndex()));
    QCOMPARE(editor.selectedLine(), 4);
    QCOMPARE(gCurIndex, 4);
}

// Only LF starts a new line in the box. A CR is drawn as the visible sign ␍, so the shown text
// differs from the record, and writing it back would damage the record.
void EditorEditing::showingNeverChangesRecord_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("two lines")       << QStringLiteral("上\n下")     << QStringLiteral("上\n下");
    QTest::newRow("empty lines")     << QStringLiteral("\n\n末\n")   << QStringLiteral("\n\n末\n");
    QTest::newRow("CR LF in memory") << QStringLiteral("上\r\n下")   << QStringLiteral("上␍\n下");
    QTest::newRow("lone CR")         << QStringLiteral("上\r下")     << QStringLiteral("上␍下");
    // clang-format on
}

void EditorEditing::showingNeverChangesRecord() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    Editor editor(2);
    QVERIFY(editor.start());
    gRetBlocks[1].Records[3].Text.setText(ViewOf(text));
    // Longer than the 32767 characters a QLineEdit holds by default. The field may cut what it
    // shows, but the record must keep all 40000.
    const QString longField(40000, QLatin1Char('x'));
    gRetBlocks[1].Records[3].Furigana.setText(ViewOf(longField));
    const RetRecord before = gRetBlocks[1].Records[3];
    editor.select(53);
    QCOMPARE(editor.biography()->toPlainText(), shown);
    // One paragraph per LF plus one: "\n\n末\n" has three LFs and so gives four.
    QCOMPARE(editor.biography()->document()->blockCount(), shown.count(QLatin1Char('\n')) + 1);
    QCOMPARE(gRetBlocks[1].Records[3], before);
    // Going away and back also catches a write-back that happens when a record is left.
    editor.select(0);
    editor.select(53);
    QCOMPARE(gRetBlocks[1].Records[3], before);
}

void EditorEditing::typingStoresAtOnce() {
    Editor editor(1);
    QVERIFY(editor.start());
    editor.select(4);
    QPlainTextEdit* box = editor.biography();
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, QStringLiteral("ab"));
    QCOMPARE(ToQString(SelectedRecord().Text.text()), QStringLiteral("一行目4\n二行目\nab"));
    // Qt inserts a line separator, not a paragraph break, for Shift+Return. The record must still
    // receive a plain LF.
    QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(ToQString(SelectedRecord().Text.text()), QStringLiteral("一行目4\n二行目\nab\n"));

    editor.furigana()->setFocus();
    editor.furigana()->selectAll();
    // Deleting everything has to store an empty field, not leave the old value behind.
    QTest::keyClick(editor.furigana(), Qt::Key_Delete);
    QCOMPARE(ToQString(SelectedRecord().Furigana.text()), QString());
    // Showing a record puts the cursor at the front, so End is needed for the "?" to land after
    // "1504～1600".
    QTest::keyClick(editor.birthYear(), Qt::Key_End);
    QTest::keyClicks(editor.birthYear(), QStringLiteral("?"));
    QCOMPARE(ToQString(SelectedRecord().BirthYear.text()), QStringLiteral("1504～1600?"));
    QCOMPARE(gRetBlocks[0].Records[3], fixture::TestRecord(3));
}

// Some characters can be stored under more than one byte code. This loads records that use such
// codes, checks how they are shown, edits record 2 and then checks that the saved bytes keep the
// old codes and differ only by what was typed.
void EditorEditing::secondSpellingsShowAndSurviveEdits() {
    // The archive has two entries, a one-byte head and the block, which is why the saved block is
    // read back as entry 1.
    Editor editor(Container({{0x00}, SpelledBlock()}));
    QVERIFY(editor.start());
    const SpelledRecord first = SpelledRecordAt(0);
    QCOMPARE(editor.form().line(0), QStringLiteral("0000 - ") + ToQString(first.shownName));
    QCOMPARE(editor.furigana()->text(), ToQString(first.shownFurigana));
    QCOMPARE(editor.birthYear()->text(), ToQString(first.shownBirthYear));
    QCOMPARE(editor.biography()->toPlainText(), ToQString(first.shownText));

    editor.search()->setText(QStringLiteral("≒"));
    editor.click("btnSearch");
    QCOMPARE(editor.selectedLine(), 2);
    QPlainTextEdit* box = editor.biography();
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    // QTest's key helpers take plain Latin characters, so the event is built by hand and carries
    // the character as its text.
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("≒"));
    QApplication::sendEvent(box, &typed);
    // The answer is the shown name plus one character, so the unchanged part has to find its way
    // back to its original bytes.
    editor.platform.inputAnswers.push_back(ToQString(SpelledRecordAt(2).shownName) + u'丸');
    editor.form().lstName_DblClick();
    QCOMPARE(editor.form().line(2), QStringLiteral("0002 - ≒名丸"));
    editor.click("btnSave");

    // Expected bytes are the original record's with two bytes appended to the name and two to the
    // text. The furigana was not edited and must match as it is.
    SpelledRecord edited = SpelledRecordAt(2);
    AppendTo(edited.name, {0x8A, 0xDB});  // 丸, typed
    AppendTo(edited.text, {0x81, 0xE0});  // ≒, typed in Windows' spelling
    const EntryList saved = clsLS11().DecodeLS11(ReadBytes(editor.archivePath()));
    const RetRecord record = Fnc_ReadRetData(saved.at(1), gRetBlocks[0].Offsets[2].RecordStart);
    QCOMPARE(record.Name.bytes(), edited.name);
    QCOMPARE(record.Text.bytes(), edited.text);
    QCOMPARE(record.Furigana.bytes(), edited.furigana);
    // Two bytes for 丸 and two for ≒. Any other growth would mean that some other character was
    // respelled.
    QCOMPARE(saved.at(1).size(), SpelledBlock().size() + 4);
}

// An empty optional stands for a cancelled prompt. An answer of spaces alone also keeps the old
// name, yet spaces around a real name are stored untrimmed, as the last row shows.
void EditorEditing::renames_data() {
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");
    // clang-format off
    QTest::newRow("cancel")        << std::optional<QString>()          << "武将7"   << "0007 - 武将7";
    QTest::newRow("spaces only")   << std::optional<QString>("   ")     << "武将7"   << "0007 - 武将7";
    QTest::newRow("unchanged")     << std::optional<QString>("武将7")   << "武将7"   << "0007 - 武将7";
    QTest::newRow("new name")      << std::optional<QString>("真田幸村") << "真田幸村" << "0007 - 真田幸村";
    QTest::newRow("leading space") << std::optional<QString>(" 幸村 ")  << " 幸村 "  << "0007 -  幸村 ";
    // clang-format on
}

void EditorEditing::renames() {
    QFETCH(std::optional<QString>, answer);
    QFETCH(QString, name);
    QFETCH(QString, line);
    Editor editor(1);
    QVERIFY(editor.start());
    editor.select(7);
    editor.platform.inputAnswers.push_back(answer);
    QListView* list = editor.list();
    const QPoint at = list->visualRect(list->model()->index(7, 0)).center();
    // A real double click is preceded by a single one, so both are sent. Just one prompt may
    // result.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(editor.platform.inputPrompts.size(), std::size_t{1});
    QCOMPARE(editor.platform.inputPrompts[0].prompt,
             QStringLiteral("武将の名前を入力してください。"));
    QCOMPARE(editor.platform.inputPrompts[0].title, QStringLiteral("武将名変更"));
    QCOMPARE(editor.platform.inputDefaults[0], QStringLiteral("武将7"));
    QCOMPARE(ToQString(gRetBlocks[0].Records[7].Name.text()), name);
    QCOMPARE(editor.form().line(7), line);
    // Reads the line through the model as well, since that is where the view gets its text.
    QCOMPARE(list->model()->index(7, 0).data().toString(), line);
}

namespace {
enum class ListChange { Rename, Import, Register, Delete };
}
// Lets the enum be used in addColumn() and QFETCH. The macro specialises a Qt template, so it has
// to stand outside the anonymous namespace and before the first use.
Q_DECLARE_METATYPE(ListChange)

void EditorEditing::listIsToldOfEveryChange_data() {
    QTest::addColumn<ListChange>("change");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // clang-format off
    QTest::newRow("rename")   << ListChange::Rename   << "dataChanged"  << 7   << 7;
    QTest::newRow("import")   << ListChange::Import   << "dataChanged"  << 7   << 7;
    QTest::newRow("register") << ListChange::Register << "rowsInserted" << 100 << 149;
    QTest::newRow("delete")   << ListChange::Delete   << "rowsRemoved"  << 50  << 99;
    // clang-format on
}

// The list shows the records; a change the model does not announce would leave stale lines on
// the screen.
void EditorEditing::listIsToldOfEveryChange() {
    QFETCH(ListChange, change);
    QFETCH(QString, signal);
    QFETCH(int, first);
    QFETCH(int, last);
    Editor editor(2);
    QVERIFY(editor.start());
    editor.select(7);
    QAbstractItemModel* model = editor.list()->model();
    // The spies are attached after select(), so they count only signals caused by the change
    // itself.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    switch (change) {
        case ListChange::Rename:
            editor.rename(u"真田幸村"_qs);
            break;
        case ListChange::Import:
            editor.importTestRecord(60);
            break;
        case ListChange::Register:
            editor.click("btnRegist");
            break;
        case ListChange::Delete:
            editor.click("btnDelete");
            break;
    }
    // A model reset would also refresh the lines, but it makes the view drop its selection, so it
    // does not count as telling the list.
    QCOMPARE(reset.size(), 0);
    QSignalSpy& spy = signal == u"dataChanged"    ? changed
                      : signal == u"rowsInserted" ? inserted
                                                  : removed;
    // A change must send its own signal and neither of the other two.
    for (QSignalSpy* other : {&changed, &inserted, &removed}) {
        if (other != &spy) QCOMPARE(other->size(), 0);
    }
    QCOMPARE(spy.size(), 1);
    const QList<QVariant> arguments = spy.takeFirst();
    // The arguments differ by signal: dataChanged carries two model indexes first, while
    // rowsInserted and rowsRemoved carry the parent first and then the row numbers.
    if (signal == u"dataChanged") {
        QCOMPARE(arguments[0].toModelIndex().row(), first);
        QCOMPARE(arguments[1].toModelIndex().row(), last);
    } else {
        QCOMPARE(arguments[1].toInt(), first);
        QCOMPARE(arguments[2].toInt(), last);
    }
    QCOMPARE(editor.form().lineCount(), static_cast<int>(gRetBlocks.size()) * 50);
}

// The search begins on the line after the selected one and wraps round: from 12 it passes 13 to
// 49, then 0 to 2, and stops at 3. Case and character width are ignored, and the number before the
// name is not searched. Without a match, or with empty text, the selection stays.
void EditorEditing::searches_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("found");
    // Lines 3 and 12 hold the only names with "ＡＢ" in some form.
    // clang-format off
    QTest::newRow("next match")        << 10  << "AB"   << 12;
    QTest::newRow("wraps to the top")  << 12  << "AB"   << 3;
    QTest::newRow("from the last line") << 49 << "AB"   << 3;
    QTest::newRow("lower case")        << 10  << "ab"   << 12;
    QTest::newRow("full width")        << 0   << "ＡＢ" << 3;
    QTest::newRow("number not searched") << 0 << "0012" << 0;
    QTest::newRow("no match")          << 5   << "XYZ"  << 5;
    QTest::newRow("empty text")        << 5   << ""     << 5;
    // clang-format on
}

void EditorEditing::searches() {
    QFETCH(int, selected);
    QFETCH(QString, text);
    QFETCH(int, found);
    std::vector<RetBlock> blocks = fixture::TestBlocks(1);
    // One name is full width and upper case, the other half width and lower case, so a single
    // search text has to match both forms.
    blocks[0].Records[3].Name.setText(u"ＡＢ丸");
    blocks[0].Records[12].Name.setText(u"ab丸");
    Editor editor(fixture::ArchiveBytes(std::move(blocks)));
    QVERIFY(editor.start());
    editor.select(selected);
    editor.search()->setText(text);
    editor.click("btnSearch");
    QCOMPARE(editor.selectedLine(), found);
    QCOMPARE(gCurIndex, found);
    // A search that finds nothing stays silent.
    QVERIFY(editor.platform.messages.empty());
}

void EditorEditing::enterInSearchBoxSearchesAndReachesTheBox() {
    // Four blocks make 200 lines, enough for names beyond "武将19" that contain it too.
    Editor editor(4);
    QVERIFY(editor.start());
    editor.search()->setFocus();
    editor.search()->setText(QStringLiteral("武将"));
    QTest::keyClicks(editor.search(), QStringLiteral("19"));
    // Typing alone must not move the selection; only Enter starts the search.
    QCOMPARE(editor.selectedLine(), 0);
    QTest::keyClick(editor.search(), Qt::Key_Return);
    QCOMPARE(editor.selectedLine(), 19);
    QTest::keyClick(editor.search(), Qt::Key_Return);
    // The search matches part of a name, so after 19 the next hit is 190, then 191.
    QCOMPARE(editor.selectedLine(), 190);
    QListView* list = editor.list();
    QVERIFY(list->viewport()->rect().contains(list->visualRect(list->currentIndex())));
    QTest::keyClick(editor.search(), Qt::Key_Enter);
    QCOMPARE(editor.selectedLine(), 191);
    // Enter must leave the search text in place, so that pressing it again goes on to the next
    // match.
    QCOMPARE(editor.search()->text(), QStringLiteral("武将19"));
}

void EditorEditing::savesAndReportsCompletion() {
    Editor editor(2);
    QVERIFY(editor.start());
    editor.select(60);
    editor.birthYear()->setText(QStringLiteral("1560～1615"));
    editor.click("btnSave");
    QCOMPARE(editor.platform.messages.size(), std::size_t{1});
    QCOMPARE(editor.platform.messages[0].prompt, QStringLiteral("保存が完了しました。"));
    QCOMPARE(editor.platform.messages[0].buttons, 64);
    QCOMPARE(editor.platform.messages[0].title, QStringLiteral("完了"));
    std::vector<RetBlock> expected = fixture::TestBlocks(2);
    expected[1].Records[10].BirthYear.setText(u"1560～1615");
    // Encodes the expected records separately, then puts the loaded blocks back and sets the head
    // entry, so the editor's globals do not end up holding the expected data.
    const Bytes expectedArchive = [&] {
        const auto loaded = gRetBlocks;
        const Bytes bytes = fixture::ArchiveBytes(expected);
        gRetBlocks = loaded;
        gHeadEntry = Bytes{0x01, 0x02, 0x03};
        return bytes;
    }();
    const QByteArray written = fixture::ReadFile(editor.archivePath());
    // Comparing the whole file shows that one edited field changes nothing else in the archive.
    QCOMPARE(written, QByteArray(reinterpret_cast<const char*>(expectedArchive.data()),
                                 static_cast<qsizetype>(expectedArchive.size())));
}

void EditorEditing::failedSaveKeepsEdits() {
    // This archive can be loaded, but one of its blocks is too long to be written again.
    Editor editor(ls11::Encode(EntriesWithATooLongBlock()));
    QVERIFY(editor.start());
    const QByteArray before = fixture::ReadFile(editor.archivePath());
    editor.select(2);
    editor.furigana()->setText(QStringLiteral("ﾐ"));
    editor.click("btnSave");
    // The failure is reported and the program goes on running, so the modder's edits are not lost.
    QCOMPARE(editor.platform.endCount, 0);
    QCOMPARE(editor.platform.messages.size(), std::size_t{1});
    // The over-long block is the modder's to mend: an input error that names the block and its
    // records.
    const auto& report = editor.platform.messages[0];
    QCOMPARE(report.prompt,
             QStringLiteral("ブロック 1 (番号 0000 から 0049) の記録が 65535 バイトを超えるため保存"
                            "できません。このブロックの列伝などを短くしてください。"));
    QCOMPARE(report.buttons, 48);
    QCOMPARE(report.title, QStringLiteral("入力エラー"));
    // The refusal must leave the old archive on disk byte for byte.
    QCOMPARE(fixture::ReadFile(editor.archivePath()), before);
    QCOMPARE(editor.furigana()->text(), QStringLiteral("ﾐ"));

    // Emptying these three biographies brings the block back under the limit, so the same edits
    // can then be saved.
    for (int row = 0; row < 3; ++row) {
        editor.select(row);
        editor.biography()->setPlainText(QString());
    }
    editor.click("btnSave");
    QCOMPARE(editor.platform.messages.back().prompt, QStringLiteral("保存が完了しました。"));
    QVERIFY(fixture::ReadFile(editor.archivePath()) != before);
}

void EditorEditing::typingIsRefusedAtTheKeystrokeThatWouldOverfillTheBlock() {
    Editor editor(2);
    QVERIFY(editor.start());
    editor.form().show();
    editor.select(5);
    // The room is counted in bytes and "a" takes one byte, so this fills the block exactly and the
    // title shows 0 bytes left.
    const QString filled = editor.biography()->toPlainText() +
                           QString(static_cast<qsizetype>(TheSession().selectedBlockRoom()), u'a');
    editor.biography()->setPlainText(filled);
    QCOMPARE(editor.control<QGroupBox>("frmRetText")->title(),
             QStringLiteral("テキスト（残り 0 バイト）"));
    QVERIFY(editor.platform.messages.empty());
    editor.biography()->moveCursor(QTextCursor::End);
    // One more byte goes over the limit by 1, the figure named in the message. The keystroke is
    // refused before it reaches the text, so the box still equals `filled`.
    QTest::keyClicks(editor.biography(), QStringLiteral("a"));
    QCOMPARE(editor.platform.messages.size(), std::size_t{1});
    QCOMPARE(editor.platform.messages[0].title, QStringLiteral("入力エラー"));
    QCOMPARE(editor.platform.messages[0].prompt,
             QStringLiteral("ブロック 1 に入りきりません（65,535 バイトを 1 バイト超えます）。"
                            "レコード 0000～0049 の列伝を短くしてから入力してください。"));
    QCOMPARE(editor.biography()->toPlainText(), filled);
    // A block filled to the last byte is still valid and must save.
    editor.click("btnSave");
    QCOMPARE(editor.platform.messages.back().prompt, QStringLiteral("保存が完了しました。"));
    editor.select(50);
    QCOMPARE(editor.control<QGroupBox>("frmRetText")->title(), QStringLiteral("テキスト"));
}

TORVA_GUI_TEST_MAIN(EditorEditing)
#include "common/desktop/QtText.h"
#include "tst_EditorEditing.moc"
