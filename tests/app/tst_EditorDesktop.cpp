/*
 * Drives the editor through a live window to check shortcuts, rename keys, tooltips, where message
 * boxes open and which archive is edited. A test builds an Editor fixture, starts it, sends events
 * to its widgets and compares the outcome with the loaded records, the files on disk or what
 * editor.platform recorded. The tests about real boxes replace that platform with BoxesOnScreen
 * and register a handler before the action that opens the box. Tooltips and modal dialogs belong
 * to the whole process, so cleanup() clears them between tests.
 */
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QMessageBox>
#include <QTest>
#include <QToolTip>

#include "app/QtPlatform.h"
#include "common/desktop/RunArchive.h"
#include "tests/app/EditorFixture.h"
#include "tests/support/ModalDriver.h"

using fixture::Editor;

namespace {
// Long enough to be cut off in the list. The tooltip test puts it in row 2, while row 3 keeps its
// short fixture name.
const QString kLongName = QStringLiteral("北島左近衛権少将景光之助");

// Keyboard shortcuts and focus need an active window. A failed QVERIFY returns from this helper
// only: the test is marked as failed, but its remaining steps still run.
void Activate(QWidget* window) {
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// The real boxes, except that ending the program is only recorded.
class BoxesOnScreen : public QtPlatform {
public:
    // A [[noreturn]] function must not return normally, so the exception is the way out that keeps
    // the test process alive.
    [[noreturn]] void endProgram() override { throw ProgramEnded{}; }
};

// Where a message box opened and over which window.
struct ShownBox {
    QString prompt;
    // Null also when no box was seen at all, so a test that expects null has to compare the prompt
    // too.
    QWidget* parent = nullptr;
    QPoint centre;
};

// Call this before the action that opens the box: a modal box blocks that action until the handler
// accepts it. The handler keeps a reference, so `shown` must outlive the box.
void RecordNextMessageBox(ShownBox& shown) {
    WhenModalOpens<QMessageBox>([&shown](QMessageBox* box) {
        shown = {box->text(), box->parentWidget(), box->frameGeometry().center()};
        box->accept();
    });
}
}  // namespace

class EditorDesktop : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void ctrlSSaves();
    void keysOnTheListRename_data();
    void keysOnTheListRename();
    void cutLinesShowWholeInATooltip_data();
    void cutLinesShowWholeInATooltip();
    void blockButtonsSayWhatTheyDo_data();
    void blockButtonsSayWhatTheyDo();
    void boxesOpenCentredOnTheWindow_data();
    void boxesOpenCentredOnTheWindow();
    void startUpBoxesHaveNoWindow();
    void anArchiveNamedOnTheCommandLineIsTheOneEdited();
};

// Qt Test calls this after each test row, including failed ones. The loop rejects dialogs one by
// one, since closing the top one can uncover another.
void EditorDesktop::cleanup() {
    while (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) modal->reject();
    QToolTip::hideText();
    // hideText() may take the tip down after a short delay, so this polls instead of checking
    // once.
    QTRY_VERIFY(!QToolTip::isVisible());
}

void EditorDesktop::ctrlSSaves() {
    Editor editor(1);
    QVERIFY(editor.start());
    Activate(ExistingEditorWindow());
    const QByteArray before = fixture::ReadFile(editor.archivePath());
    editor.select(5);
    // The cursor is still at the start of the text, so Return puts an empty line in front: "一行目5"
    // becomes "\n一行目5".
    editor.biography()->setFocus();
    QTest::keyClick(editor.biography(), Qt::Key_Return);
    QVERIFY(ExistingEditorWindow()->isWindowModified());

    // The key goes to the text box, not the window, so this also shows that the box lets the
    // shortcut through. The text compared below has no stray "s" in it.
    QTest::keyClick(editor.biography(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(editor.platform.messages.size(), std::size_t{1});
    QCOMPARE(editor.platform.messages[0].prompt, QStringLiteral("保存が完了しました。"));
    QVERIFY(!ExistingEditorWindow()->isWindowModified());
    QVERIFY(fixture::ReadFile(editor.archivePath()) != before);
    QCOMPARE(ToQString(SelectedRecord().Text.text()), QStringLiteral("\n一行目5\n二行目"));
}

void EditorDesktop::keysOnTheListRename_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // clang-format off
    QTest::newRow("F2")           << int(Qt::Key_F2)     << Qt::KeyboardModifiers();
    QTest::newRow("Enter")        << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    // Qt reports the keypad key as Key_Enter with a keypad modifier, distinct from Key_Return, so
    // each needs a row.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter)  << Qt::KeyboardModifiers(Qt::KeypadModifier);
    // clang-format on
}

void EditorDesktop::keysOnTheListRename() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    Editor editor(1);
    QVERIFY(editor.start());
    Activate(ExistingEditorWindow());
    editor.select(7);
    editor.list()->setFocus();
    // The answer must be queued first, because the rename prompt is asked and answered inside
    // keyClick().
    editor.platform.inputAnswers.push_back(QStringLiteral("真田幸村"));
    QTest::keyClick(editor.list(), static_cast<Qt::Key>(key), modifiers);
    QCOMPARE(editor.platform.inputPrompts.size(), std::size_t{1});
    QCOMPARE(editor.platform.inputPrompts[0].title, QStringLiteral("武将名変更"));
    QCOMPARE(editor.platform.inputDefaults[0], QStringLiteral("武将7"));
    QCOMPARE(ToQString(gRetBlocks[0].Records[7].Name.text()), QStringLiteral("真田幸村"));
    QCOMPARE(editor.form().line(7), QStringLiteral("0007 - 真田幸村"));
    QCOMPARE(editor.selectedLine(), 7);
}

void EditorDesktop::cutLinesShowWholeInATooltip_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("shown");
    // clang-format off
    QTest::newRow("long name")  << 2 << true;
    QTest::newRow("short name") << 3 << false;
    // clang-format on
}

void EditorDesktop::cutLinesShowWholeInATooltip() {
    QFETCH(int, row);
    QFETCH(bool, shown);
    std::vector<RetBlock> blocks = fixture::TestBlocks(1);
    // The name has to be changed before the Editor is built, as the archive bytes are made from
    // these blocks.
    blocks[0].Records[2].Name.setText(ViewOf(kLongName));
    Editor editor(fixture::ArchiveBytes(std::move(blocks)));
    QVERIFY(editor.start());
    QListView* list = editor.list();
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    // A hand-made help event avoids waiting for the hover delay. It carries the same point twice,
    // in viewport and in screen coordinates, and sendEvent() handles it before returning.
    QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &help);
    QCOMPARE(QToolTip::isVisible(), shown);
    if (shown) QCOMPARE(QToolTip::text(), editor.form().line(row));
}

void EditorDesktop::blockButtonsSayWhatTheyDo_data() {
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("tip");
    QTest::newRow("登録") << QByteArray("btnRegist")
                          << u"末尾に 50 人分のブロックを追加します。"_qs;
    QTest::newRow("削除") << QByteArray("btnDelete")
                          << u"末尾の 50 人分のブロックを削除します。"_qs;
}

void EditorDesktop::blockButtonsSayWhatTheyDo() {
    QFETCH(QByteArray, button);
    QFETCH(QString, tip);
    Editor editor(1);
    QVERIFY(editor.start());
    auto* control = editor.control<QWidget>(button);
    const QPoint at = control->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &help);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), tip);
}

void EditorDesktop::boxesOpenCentredOnTheWindow_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("prompt");
    // clang-format off
    QTest::newRow("save done")   << "btnSave"   << QStringLiteral("保存が完了しました。");
    QTest::newRow("import done") << "btnImport" << QStringLiteral("データを読込みました。");
    // The fixture holds a single block, which the editor refuses to delete, so this button leads
    // straight to the limit message.
    QTest::newRow("limit")       << "btnDelete" << QStringLiteral("これ以上削除できません。");
    // clang-format on
}

void EditorDesktop::boxesOpenCentredOnTheWindow() {
    QFETCH(QString, button);
    QFETCH(QString, prompt);
    // Declared before the editor, so it is destroyed after it.
    BoxesOnScreen boxes;
    Editor editor(1);
    QVERIFY(editor.start());
    // The export runs while the fixture's own platform is still installed, so its completion
    // message is recorded and opens no real box.
    editor.click("btnExport");
    const QString exported = editor.dir.filePath(QStringLiteral("武将0.qdx"));
    InstallPlatform(&boxes);
    QWidget* window = ExistingEditorWindow();
    window->move(40, 30);
    Activate(window);
    // Import opens a file dialog before its message box, so it needs a second handler. That one
    // types the path into Qt's own file name field and confirms with Return.
    if (button == QStringLiteral("btnImport")) {
        WhenModalOpens<QFileDialog>([exported](QFileDialog* dialog) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name->setText(exported);
            QTest::keyClick(name, Qt::Key_Return);
        });
    }
    ShownBox shown;
    RecordNextMessageBox(shown);
    editor.click(button.toUtf8().constData());
    QCOMPARE(shown.prompt, prompt);
    QCOMPARE(shown.parent, window);
    // Allows for rounding when sizes are odd. The horizontal and vertical offsets are added: 1 and
    // 1 pass with 2, while 2 and 1 fail with 3.
    QVERIFY2((shown.centre - window->frameGeometry().center()).manhattanLength() <= 2,
             qPrintable(QStringLiteral("box centred at %1,%2, window at %3,%4")
                            .arg(shown.centre.x())
                            .arg(shown.centre.y())
                            .arg(window->frameGeometry().center().x())
                            .arg(window->frameGeometry().center().y())));
}

void EditorDesktop::startUpBoxesHaveNoWindow() {
    BoxesOnScreen boxes;
    Editor editor(1);
    // The fixture has already written its archive, so deleting it here makes start() fail before
    // there is a window to own the box.
    QFile::remove(editor.archivePath());
    InstallPlatform(&boxes);
    ShownBox shown;
    RecordNextMessageBox(shown);
    QVERIFY(!editor.start());
    QCOMPARE(shown.prompt, QStringLiteral("指定されたファイルは存在しません。"));
    QCOMPARE(shown.parent, nullptr);
}

// torva mods/mod.qdt: that file is loaded and saved, its folder takes the backups and the .qdx
// files, and the caption names it; bfile.qdt beside the executable stays as it was.
void EditorDesktop::anArchiveNamedOnTheCommandLineIsTheOneEdited() {
    Editor editor(1);
    const QByteArray beside = fixture::ReadFile(editor.archivePath());
    QVERIFY(QDir(editor.dir.path()).mkdir(QStringLiteral("mods")));
    const QString mod = editor.dir.filePath(QStringLiteral("mods/mod.qdt"));
    // Two blocks here against one in the default archive: the 100 lines checked below can come
    // only from this file.
    fixture::WriteFile(mod, fixture::ArchiveBytes(fixture::TestBlocks(2)));
    const QByteArray before = fixture::ReadFile(mod);
    // The path has to be set before start(), which loads the archive.
    SetRunArchivePath(mod);
    QVERIFY(editor.start());

    QCOMPARE(editor.form().lineCount(), 100);
    // windowTitle() returns the raw text, so the "[*]" that Qt replaces with the modified mark on
    // screen is still in it.
    QCOMPARE(editor.form().windowTitle(),
             QStringLiteral("Varnel Tessaro with Quorrin 列伝エディタ - %1[*]")
                 .arg(QDir::toNativeSeparators(QFileInfo(mod).absoluteFilePath())));
    editor.select(60);
    editor.rename(QStringLiteral("改造名"));
    editor.click("btnExport");
    editor.click("btnSave");
    QCOMPARE(editor.platform.messages.back().prompt, QStringLiteral("保存が完了しました。"));

    const QDir mods(editor.dir.filePath(QStringLiteral("mods")));
    QVERIFY(fixture::ReadFile(mod) != before);
    QCOMPARE(fixture::ReadFile(mods.filePath(QStringLiteral("mod.qdt.bak"))), before);
    QVERIFY(QFileInfo::exists(mods.filePath(QStringLiteral("改造名.qdx"))));
    QCOMPARE(fixture::ReadFile(editor.archivePath()), beside);
    QVERIFY(!QFileInfo::exists(editor.dir.filePath(QStringLiteral("改造名.qdx"))));
}

// The test class is declared in this source file, so its moc output has to be included after it.
TORVA_GUI_TEST_MAIN(EditorDesktop)
#include "common/desktop/QtText.h"
#include "tst_EditorDesktop.moc"
