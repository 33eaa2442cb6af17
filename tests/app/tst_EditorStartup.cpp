/*
 * Checks how the editor starts, how its window is laid out and how it closes. Each test builds an
 * Editor, which puts an archive into a directory of its own, so a test that needs another starting
 * state changes the files before it calls start(). Message boxes are recorded in
 * editor.platform.messages and answered from messageAnswers, so an answer is queued before the
 * action that asks. The closing tests share CloseWindow and, where the window should go,
 * VerifyReleased, which looks at the global state as well as at the widget.
 */
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "app/Twips.h"
#include "common/desktop/MessageBox.h"
#include "tests/app/EditorFixture.h"

using fixture::Editor;

class EditorStartup : public QObject {
    Q_OBJECT

private slots:
    void opensWithLineZeroShown();
    void removesALeftoverSaveFirst();
    void placesEveryControl_data();
    void placesEveryControl();
    void tabsInTheTableOrder();
    void hasFixedFrameWithoutMaximize();
    void endsBeforeAnyWindowOnBadArchives_data();
    void endsBeforeAnyWindowOnBadArchives();
    void closingWithoutEditsReleasesStateAtOnce_data();
    void closingWithoutEditsReleasesStateAtOnce();
    void closingWithEditsAsksFirst_data();
    void closingWithEditsAsksFirst();
};

void EditorStartup::opensWithLineZeroShown() {
    Editor editor(3);
    QVERIFY(editor.start());
    QWidget* window = ExistingEditorWindow();
    QVERIFY(window && window->isVisible());
    // Three blocks of 50 records each; the lines are numbered straight through them, from 0 to
    // 149.
    QCOMPARE(editor.form().lineCount(), 150);
    QCOMPARE(editor.form().line(0), QStringLiteral("0000 - 武将0"));
    QCOMPARE(editor.form().line(149), QStringLiteral("0149 - 武将149"));
    QCOMPARE(editor.selectedLine(), 0);
    QCOMPARE(gCurIndex, 0);
    QCOMPARE(gCurBlock, 1);
    QCOMPARE(gCurSlot, 0);
    QCOMPARE(editor.furigana()->text(), QStringLiteral("ﾌﾞｼｮｳ0"));
    QCOMPARE(editor.birthYear()->text(), QStringLiteral("1500～1600"));
    QCOMPARE(editor.biography()->toPlainText(), QStringLiteral("一行目0\n二行目"));
    QCOMPARE(window->focusWidget(), editor.search());
    // Read from the native window, which has the title as it is displayed; windowTitle() would
    // still contain a [*] placeholder if the caption used one.
    QCOMPARE(window->windowHandle()->title(),
             QStringLiteral("Varnel Tessaro with Quorrin 列伝エディタ"));
    QVERIFY(!window->windowIcon().isNull());
    QVERIFY(editor.platform.messages.empty());
}

void EditorStartup::removesALeftoverSaveFirst() {
    Editor editor(1);
    const QString leftover =
        editor.dir.filePath(QStringLiteral(".bfile.qdt.torva-tmp-Ab12Cd34Ef56"));
    // The archive exists as soon as the Editor is built, so the leftover can be planted before
    // start(), which is the step that has to remove it.
    QVERIFY(QFile::copy(editor.archivePath(), leftover));
    QVERIFY(editor.start());
    QVERIFY(!QFileInfo::exists(leftover));
    QVERIFY(QFileInfo::exists(editor.archivePath()));
}

// The row names are the controls' object names, and placesEveryControl looks each control up by
// its row name. Positions count from the control's parent, which is why txtRetData0 and txtRetText
// can both stand at 900, 300: they lie in different frames.
void EditorStartup::placesEveryControl_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    // clang-format off
    const struct { const char* name; const char* caption; QRect twips; } rows[] = {
        {"txtSearch",   "",         {150, 150, 1515, 315}},
        {"btnSearch",   "検索",     {1650, 150, 615, 315}},
        {"btnImport",   "取込",     {2400, 150, 915, 315}},
        {"btnExport",   "出力",     {3315, 150, 915, 315}},
        {"lstName",     "",         {150, 600, 2115, 3300}},
        {"frmRetData",  "データ",   {2400, 600, 4665, 1065}},
        {"lblRetData0", "ふりがな", {180, 345, 585, 165}},
        {"txtRetData0", "",         {900, 300, 2205, 270}},
        {"lblRetData1", "生年",     {180, 705, 450, 165}},
        {"txtRetData1", "",         {900, 660, 1005, 270}},
        {"frmRetText",  "テキスト", {2400, 1800, 4665, 2115}},
        {"lblRetText",  "列伝",     {150, 345, 450, 165}},
        {"txtRetText",  "",         {900, 300, 3615, 1665}},
        {"btnRegist",   "登録",     {300, 4020, 915, 315}},
        {"btnDelete",   "削除",     {1200, 4020, 915, 315}},
        {"btnSave",     "保存",     {4500, 4020, 1215, 315}},
        {"btnExit",     "終了",     {5850, 4020, 1215, 315}},
    };
    // clang-format on
    for (const auto& row : rows) {
        QTest::newRow(row.name) << QString::fromUtf8(row.caption) << row.twips;
    }
}

// Gives an empty string for controls without a caption, such as text boxes and the list. That
// matches the empty captions in the table, as Qt treats null and empty strings as equal.
QString CaptionOf(QWidget* control) {
    if (auto* button = qobject_cast<QPushButton*>(control)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    if (auto* frame = qobject_cast<QGroupBox*>(control)) return frame->title();
    return {};
}

void EditorStartup::placesEveryControl() {
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    Editor editor(1);
    QVERIFY(editor.start());
    QWidget* control = editor.control<QWidget>(QTest::currentDataTag());
    QVERIFY(control);
    const qreal dpi = ExistingEditorWindow()->logicalDpiX();
    // A twip is 1/1440 inch, so at 96 dpi 15 twips make one pixel: the search box, 1515 by 315,
    // becomes 101 by 21. The expected rectangle uses the window's own dpi, so the test holds on
    // scaled screens too.
    QCOMPARE(control->geometry(),
             TwipsRect(twips.x(), twips.y(), twips.width(), twips.height(), dpi));
    QCOMPARE(CaptionOf(control), caption);
    // A label can have the right place and text and still be cut off, so its text is measured in
    // the font really used.
    if (auto* label = qobject_cast<QLabel*>(control))
        QVERIFY(label->fontMetrics().horizontalAdvance(caption) <= label->width());
}

// Follows Qt's focus chain from the search box. The order is not the one on the screen: btnImport
// and btnExport stand in the top row but come after btnDelete.
void EditorStartup::tabsInTheTableOrder() {
    Editor editor(1);
    QVERIFY(editor.start());
    const char* order[] = {"txtSearch",   "btnSearch",  "lstName",   "btnRegist",
                           "btnDelete",   "btnImport",  "btnExport", "txtRetData0",
                           "txtRetData1", "txtRetText", "btnSave",   "btnExit"};
    QWidget* widget = editor.search();
    for (const char* name : order) {
        QCOMPARE(widget->objectName(), QString::fromUtf8(name));
        widget = widget->nextInFocusChain();
        // The chain also holds widgets that Tab passes over, such as labels and disabled controls.
        // The loop ends because the chain is a ring and the search box itself takes the focus.
        while (widget->focusPolicy() == Qt::NoFocus || !widget->isEnabled()) {
            widget = widget->nextInFocusChain();
        }
    }
}

void EditorStartup::hasFixedFrameWithoutMaximize() {
    Editor editor(1);
    QVERIFY(editor.start());
    QWidget* window = ExistingEditorWindow();
    const qreal dpi = window->logicalDpiX();
    // At 96 dpi this is 481 by 300 pixels.
    QCOMPARE(window->size(), QSize(TwipsToPixels(7215, dpi), TwipsToPixels(4500, dpi)));
    // Equal limits are what keep the window from being resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Readings are typed through an input method; the years are not, so theirs is switched off.
    QVERIFY(editor.furigana()->testAttribute(Qt::WA_InputMethodEnabled));
    QVERIFY(!editor.birthYear()->testAttribute(Qt::WA_InputMethodEnabled));
    QCOMPARE(editor.biography()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(editor.biography()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // With both scroll bars hidden, wrapping at the box's width keeps long lines from running out
    // of sight.
    QCOMPARE(editor.biography()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

// An empty archive means that no file is there at all. An empty message means that the text after
// the first line is not fixed, so the test compares just the opening of the prompt.
void EditorStartup::endsBeforeAnyWindowOnBadArchives_data() {
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("title");
    QTest::newRow("no archive") << QByteArray()
                                << QStringLiteral("指定されたファイルは存在しません。") << 48
                                << QStringLiteral("入力エラー");
    // Entry 0 is the head, and the entry after it is the first block, here too short to hold its
    // own index.
    EntryList shortBlock{{0x01}, Bytes(199, 0)};
    const Bytes shortArchive = clsLS11().EncodeLS11(shortBlock);
    QTest::newRow("block shorter than its index")
        << QByteArray(reinterpret_cast<const char*>(shortArchive.data()),
                      static_cast<qsizetype>(shortArchive.size()))
        << QStringLiteral("入力ファイルが不正です。") << 16 << QStringLiteral("入力エラー");
    // A well-formed archive with a head and no block after it, so there is no record to show. It
    // ends as an unexpected error, not as a refused input file.
    const Bytes headOnly = clsLS11().EncodeLS11(EntryList{{0x01}});
    QTest::newRow("entry 0 only") << QByteArray(reinterpret_cast<const char*>(headOnly.data()),
                                                static_cast<qsizetype>(headOnly.size()))
                                  << QString() << 16 << QStringLiteral("予期せぬエラー");
}

void EditorStartup::endsBeforeAnyWindowOnBadArchives() {
    QFETCH(QByteArray, archive);
    QFETCH(QString, message);
    QFETCH(int, icon);
    QFETCH(QString, title);
    Editor editor(1);
    // The fixture has already written a good archive, which must go first; otherwise the case
    // without an archive would start normally.
    QFile::remove(editor.archivePath());
    if (!archive.isEmpty())
        fixture::WriteFile(editor.archivePath(), Bytes(archive.begin(), archive.end()));
    QVERIFY(!editor.start());
    QCOMPARE(editor.platform.endCount, 1);
    // The window may exist or not when start() fails; what counts is that it was not shown.
    QVERIFY(!ExistingEditorWindow() || !ExistingEditorWindow()->isVisible());
    for (QWidget* widget : QApplication::topLevelWidgets()) QVERIFY(!widget->isVisible());
    QCOMPARE(editor.platform.messages.size(), std::size_t{1});
    const auto& shown = editor.platform.messages.front();
    if (!message.isEmpty()) QCOMPARE(shown.prompt, message);
    // For a fixed message this repeats the comparison above. For an empty one it is the real
    // check, of the opening line alone.
    QVERIFY(shown.prompt.startsWith(
        message.isEmpty() ? QStringLiteral("予期せぬエラーが発生しました。\r\n") : message));
    // The whole value must equal the icon's number, so no other button flag may be set.
    QCOMPARE(shown.buttons, icon);
    QCOMPARE(shown.title, title);
}

namespace {
// Closes the window as a person does: by 終了, or by the window's close box.
void CloseWindow(Editor& editor, bool byExitButton) {
    if (byExitButton) {
        editor.click("btnExit");
    } else {
        ExistingEditorWindow()->close();
    }
}

// Expects the close to have cleared the global state at once, while the widget itself may wait for
// its deferred deletion. A failed QVERIFY leaves this helper and not the calling test, so callers
// use it as their last step.
void VerifyReleased(const QPointer<QWidget>& window) {
    QVERIFY(!window || !window->isVisible());
    QCOMPARE(gProcName, "GSub_End");
    QVERIFY(!gCodec);
    QVERIFY(gHeadEntry.empty());
    QVERIFY(gRetBlocks.empty());
    // deleteLater() takes effect when its event is delivered, and the test does not return to an
    // event loop here, so the event is delivered by hand. After that the QPointer must have become
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
}
}  // namespace

void EditorStartup::closingWithoutEditsReleasesStateAtOnce_data() {
    QTest::addColumn<bool>("byExitButton");
    QTest::newRow("exit button") << true;
    QTest::newRow("close box") << false;
}

void EditorStartup::closingWithoutEditsReleasesStateAtOnce() {
    QFETCH(bool, byExitButton);
    Editor editor(2);
    QVERIFY(editor.start());
    // An edit undone leaves nothing unsaved.
    editor.furigana()->setText(QStringLiteral("へんしゅう"));
    // One undo has to take back the whole setText and bring the record to its saved state, or
    // closing would ask a question.
    editor.form().Form_Undo();
    const QPointer<QWidget> window = ExistingEditorWindow();
    CloseWindow(editor, byExitButton);
    QVERIFY(editor.platform.messages.empty());
    VerifyReleased(window);
}

void EditorStartup::closingWithEditsAsksFirst_data() {
    QTest::addColumn<bool>("byExitButton");
    QTest::addColumn<bool>("saveFails");  // a folder stands where the backup goes
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saves");
    // clang-format off
    QTest::newRow("終了, いいえ")             << true  << false << kAnswerNo     << true  << false;
    QTest::newRow("close box, いいえ")        << false << false << kAnswerNo     << true  << false;
    QTest::newRow("close box, キャンセル")    << false << false << kAnswerCancel << false << false;
    // Of the five rows, this alone changes the archive. In the next one the answer is the same,
    // but the save fails, so the window has to stay open with the edit kept.
    QTest::newRow("終了, はい")               << true  << false << kAnswerYes    << true  << true;
    QTest::newRow("はい, the save fails")     << false << true  << kAnswerYes    << false << false;
    // clang-format on
}

void EditorStartup::closingWithEditsAsksFirst() {
    QFETCH(bool, byExitButton);
    QFETCH(bool, saveFails);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, saves);
    Editor editor(2);
    // The backup is named after the archive with .bak added. A folder of that name stops the save
    // before the archive is touched.
    if (saveFails) QVERIFY(QDir(editor.dir.path()).mkdir(u"bfile.qdt.bak"_qs));
    QVERIFY(editor.start());
    const QByteArray before = fixture::ReadFile(editor.archivePath());
    const QString reading = QStringLiteral("へんしゅう");
    editor.furigana()->setText(reading);
    const QPointer<QWidget> window = ExistingEditorWindow();
    // Queued before closing, because the question is asked and answered inside CloseWindow.
    editor.platform.messageAnswers.push_back(answer);
    CloseWindow(editor, byExitButton);

    QVERIFY(!editor.platform.messages.empty());
    // The question comes first. The count is not checked, as a save can bring messages of its own
    // after it.
    const auto& question = editor.platform.messages[0];
    QCOMPARE(question.title, QStringLiteral("未保存の変更"));
    QCOMPARE(question.prompt,
             QStringLiteral("変更が保存されていません。保存してから終了しますか？"));
    QCOMPARE(question.buttons, kButtonsYesNoCancel | kIconExclamation);
    // One comparison serves both ways: the bytes must differ when saves is true and be the same
    // when it is false.
    QCOMPARE(fixture::ReadFile(editor.archivePath()) != before, saves);
    if (closes) {
        VerifyReleased(window);
    } else {
        QVERIFY(window && window->isVisible());
        QVERIFY(window->isWindowModified());
        QCOMPARE(ToQString(gRetBlocks[0].Records[0].Furigana.text()), reading);
    }
}

TORVA_GUI_TEST_MAIN(EditorStartup)
#include "tst_EditorStartup.moc"
