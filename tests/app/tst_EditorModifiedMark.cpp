/*
 * Checks that the editor window marks unsaved changes, both in Qt's modified flag and in the
 * caption given to the window system. One test starts a new editor for each table row, performs a
 * single step and compares the mark with the expected result. The other follows one editor through
 * a failed save, a successful save and a further edit. Both start from an unmarked window, so a
 * mark found later comes from the step just made.
 */
#include <QTest>
#include <QWindow>

#include "codec/Ls11Encoder.h"
#include "tests/app/EditorFixture.h"
#include "tests/support/TooLongBlock.h"

using fixture::Editor;

namespace {
const QString kCaption = QStringLiteral("Varnel Tessaro with Quorrin 列伝エディタ");

// Some steps come in pairs that do nearly the same thing with opposite results, such as Rename and
// RenameUnchanged, to show that the mark follows a change in the data and not the use of a
// command.
enum class Step {
    SelectAndSearch,
    TypeReading,
    TypeBirthYear,
    TypeBiography,
    Rename,
    RenameCancelled,
    RenameUnchanged,
    Register,
    Delete,
    DeleteRefused,
    ImportOther,
    ExportThenImportSame,
    ImportBadFile,
};

// Expects a freshly started editor, which shows the record named 武将0. The rename to the same name
// and the export's file name both depend on that.
void Perform(Editor& editor, Step step) {
    switch (step) {
        case Step::SelectAndSearch:
            // Moving to another record and searching only change what is shown, so they must leave
            // the mark off.
            editor.select(30);
            editor.search()->setText(QStringLiteral("武将4"));
            editor.click("btnSearch");
            break;
        case Step::TypeReading:
            QTest::keyClicks(editor.furigana(), QStringLiteral("a"));
            break;
        case Step::TypeBirthYear:
            // Delete removes the character after the cursor, so this is a change only while the
            // box holds text and the cursor is not at its end.
            QTest::keyClick(editor.birthYear(), Qt::Key_Delete);
            break;
        case Step::TypeBiography:
            QTest::keyClick(editor.biography(), Qt::Key_Return);
            break;
        case Step::Rename:
        case Step::RenameCancelled:
        case Step::RenameUnchanged:
            // The three renames differ only in the queued answer. 真田幸村 is a new name, 武将0 is the
            // name the record already has, and with nothing queued the box counts as cancelled.
            if (step == Step::Rename) editor.platform.inputAnswers.push_back(u"真田幸村"_qs);
            if (step == Step::RenameUnchanged) editor.platform.inputAnswers.push_back(u"武将0"_qs);
            editor.form().lstName_DblClick();
            break;
        case Step::Register:
            editor.click("btnRegist");
            break;
        // Both cases make the same click. The number of blocks in the data row decides the result:
        // with two blocks one is deleted, with a single block the deletion is refused.
        case Step::Delete:
        case Step::DeleteRefused:
            editor.click("btnDelete");
            break;
        case Step::ImportOther:
            editor.importTestRecord(60);
            break;
        case Step::ExportThenImportSame:
            // The export writes 武将0.qdx, named after the record, and the import reads that file
            // back. The record receives the data it already has, so this is no change.
            editor.click("btnExport");
            editor.importFrom(editor.dir.filePath(QStringLiteral("武将0.qdx")));
            break;
        case Step::ImportBadFile: {
            const QString path = editor.dir.filePath(QStringLiteral("bad.qdx"));
            // Three bytes that the import must reject, leaving the record and the mark alone.
            fixture::WriteFile(path, Bytes{'A', 0x20, 0x1B});
            editor.importFrom(path);
            break;
        }
    }
}

// Reads the title from the QWindow, where Qt has already turned the modified flag into its visible
// form. windowHandle() is null until the native window exists, so call this only after the editor
// has started.
QString ShownCaption() {
    return ExistingEditorWindow()->windowHandle()->title();
}
}  // namespace

Q_DECLARE_METATYPE(Step)

class EditorModifiedMark : public QObject {
    Q_OBJECT

private slots:
    void firstChangeSetsTheMark_data();
    void firstChangeSetsTheMark();
    void saveClearsTheMarkAndAFailedSaveKeepsIt();
};

void EditorModifiedMark::firstChangeSetsTheMark_data() {
    QTest::addColumn<int>("blocks");
    QTest::addColumn<Step>("step");
    QTest::addColumn<bool>("changes");
    // clang-format off
    QTest::newRow("select and search")         << 1 << Step::SelectAndSearch      << false;
    QTest::newRow("type in the reading")       << 1 << Step::TypeReading          << true;
    QTest::newRow("type in the birth year")    << 1 << Step::TypeBirthYear        << true;
    QTest::newRow("type in the biography")     << 1 << Step::TypeBiography        << true;
    QTest::newRow("rename")                    << 1 << Step::Rename               << true;
    QTest::newRow("rename cancelled")          << 1 << Step::RenameCancelled      << false;
    QTest::newRow("rename to the same name")   << 1 << Step::RenameUnchanged      << false;
    QTest::newRow("register a block")          << 1 << Step::Register             << true;
    // The only row with two blocks, because a lone block cannot be deleted.
    QTest::newRow("delete a block")            << 2 << Step::Delete               << true;
    QTest::newRow("delete refused")            << 1 << Step::DeleteRefused        << false;
    QTest::newRow("import another record")     << 1 << Step::ImportOther          << true;
    QTest::newRow("export, import it back")    << 1 << Step::ExportThenImportSame << false;
    QTest::newRow("import a bad file")         << 1 << Step::ImportBadFile        << false;
    // clang-format on
}

void EditorModifiedMark::firstChangeSetsTheMark() {
    QFETCH(int, blocks);
    QFETCH(Step, step);
    QFETCH(bool, changes);
    Editor editor(blocks);
    QVERIFY(editor.start());
    // Without this check, a mark set while the archive was loading would pass for the result of
    // the step.
    QVERIFY(!ExistingEditorWindow()->isWindowModified());
    QCOMPARE(ShownCaption(), kCaption);

    Perform(editor, step);
    QCOMPARE(ExistingEditorWindow()->isWindowModified(), changes);
    QCOMPARE(ShownCaption(), changes ? kCaption + u'*' : kCaption);
    // Showing records afterwards leaves the mark as it is.
    editor.select(1);
    // Selecting fills the boxes from the records. That must not count as an edit, and it must not
    // clear a mark that is already set.
    editor.select(0);
    QCOMPARE(ExistingEditorWindow()->isWindowModified(), changes);
}

void EditorModifiedMark::saveClearsTheMarkAndAFailedSaveKeepsIt() {
    // One block of this archive is too long to be saved, so the first save fails without any fault
    // being staged on disk.
    Editor editor(ls11::Encode(EntriesWithATooLongBlock()));
    QVERIFY(editor.start());
    editor.select(2);
    editor.furigana()->setText(QStringLiteral("ﾐ"));
    QVERIFY(ExistingEditorWindow()->isWindowModified());
    editor.click("btnSave");
    // The refusal is the last message shown. The edit is still unsaved, so both the flag and the
    // asterisk must stay.
    QCOMPARE(editor.platform.messages.back().title, QStringLiteral("入力エラー"));
    QVERIFY(ExistingEditorWindow()->isWindowModified());
    QCOMPARE(ShownCaption(), kCaption + u'*');

    // Emptying the biographies of rows 0 to 2 shortens the block enough for the next save to
    // succeed. Each row is selected first because the biography box edits the selected record.
    for (int row = 0; row < 3; ++row) {
        editor.select(row);
        editor.biography()->setPlainText(QString());
    }
    editor.click("btnSave");
    QCOMPARE(editor.platform.messages.back().prompt, QStringLiteral("保存が完了しました。"));
    QVERIFY(!ExistingEditorWindow()->isWindowModified());
    QCOMPARE(ShownCaption(), kCaption);

    // Selecting a record after the save must not bring the mark back, but the next edit must:
    // saving resets the mark and does not switch it off for the rest of the run.
    editor.select(3);
    QVERIFY(!ExistingEditorWindow()->isWindowModified());
    editor.birthYear()->setText(QStringLiteral("1521～1574"));
    QVERIFY(ExistingEditorWindow()->isWindowModified());
}

TORVA_GUI_TEST_MAIN(EditorModifiedMark)
#include "tst_EditorModifiedMark.moc"
