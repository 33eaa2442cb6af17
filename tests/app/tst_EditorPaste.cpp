// Pasting and dropping into every box of the window, on a real X server: what holds no text
// (nothing on the clipboard, a clipboard whose owner has gone, an image, a list of files, a file
// as a file manager offers it, with its address as text) is inserted nowhere and ends nothing;
// text goes in as typed text would, into a one-line box only its first line, and a tab between
// cells there is refused with its message.
#include <QClipboard>
#include <QDropEvent>
#include <QImage>
#include <QInputDialog>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QTest>
#include <QUrl>
#include <memory>

#include "app/QtPlatform.h"
#include "app/StandardMenu.h"
#include "tests/app/EditorFixture.h"
#include "tests/support/ModalDriver.h"

using fixture::Editor;

namespace {

enum class Source { Nothing, OwnerGone, ImageOnly, UrlsOnly, FileWithItsPath, Text, Cell, Cells };
enum class Gesture { CtrlV, ShiftInsert, MiddleClick, ContextMenu, Drop };

const QString kPastedText = QStringLiteral("貼付");
// Makes the executable act as the other clipboard client instead of running the tests; main looks
// for it before anything else.
constexpr char kOwnClipboardArgument[] = "--own-clipboard";

std::unique_ptr<QMimeData> DataOf(Source source) {
    auto data = std::make_unique<QMimeData>();
    switch (source) {
        case Source::Nothing:
        case Source::OwnerGone:
            break;
        case Source::ImageOnly:
            data->setImageData(QImage(4, 4, QImage::Format_RGB32));
            break;
        case Source::UrlsOnly:
            data->setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/武将.qdx"))});
            break;
        case Source::FileWithItsPath:
            data->setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/武将.qdx"))});
            data->setText(QStringLiteral("file:///tmp/武将.qdx"));
            break;
        case Source::Text:
            data->setText(kPastedText);
            break;
        case Source::Cell:  // one cell copied from a spreadsheet
            data->setText(kPastedText + u"\r\n"_qs);
            break;
        case Source::Cells:  // two cells side by side
            data->setText(kPastedText + u"\t"_qs + kPastedText + u"\r\n"_qs);
            break;
    }
    return data;
}

// Another client takes the clipboard and the selection and is then killed, as when the program
// that something was copied from has closed: the X server is left with no owner of either.
void LeaveClipboardsOwnerless() {
    QProcess owner;
    owner.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kOwnClipboardArgument)});
    // The helper writes its line only after it has taken both the clipboard and the selection, so
    // waiting for output ensures it is not killed too early.
    QVERIFY(owner.waitForReadyRead(10000));
    // Killed rather than asked to quit, so that it gets no chance to hand its contents over to
    // anyone on the way out.
    owner.kill();
    QVERIFY(owner.waitForFinished(10000));
    // Retries while events are processed, because this process learns of a change of owner from
    // the X server and may hear of it late.
    QTRY_VERIFY(!QGuiApplication::clipboard()->ownsClipboard());
}

void Offer(Source source) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (source == Source::OwnerGone) {
        LeaveClipboardsOwnerless();
        return;
    }
    // A middle click pastes the selection and the other ways of pasting read the clipboard, so
    // both have to offer the same thing for a row to mean what its name says.
    for (QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        if (source == Source::Nothing) {
            clipboard->clear(mode);
        } else {
            // The clipboard takes ownership of the object it is given, so each mode needs one of
            // its own.
            clipboard->setMimeData(DataOf(source).release(), mode);
        }
    }
}

// The widget that takes mouse and drop events: a multi-line box's viewport, a one-line box itself.
QWidget* Surface(QWidget* box) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(box)) return area->viewport();
    return box;
}

// Opens the box's context menu and chooses 貼り付け where the menu offers it.
void PasteFromContextMenu(QWidget* surface, const QPoint& at) {
    // The position is in the surface's own coordinates, with the global one alongside. The event
    // returns while the menu is still open, which is why the menu can then be fetched as the
    // active popup.
    QContextMenuEvent opened(QContextMenuEvent::Mouse, at, surface->mapToGlobal(at));
    QApplication::sendEvent(surface, &opened);
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    QAction* paste = StandardEntry(menu, QLatin1StringView("edit-paste"), QKeySequence::Paste);
    QVERIFY(paste);
    // A disabled entry is a fair outcome when there is nothing to paste, so it is no failure here.
    // In a row with text it would still be caught, as the box would then lack the text.
    const bool offered = paste->isEnabled();
    menu->close();
    if (offered) paste->trigger();
}

// The source matters only to a drop, which brings its own data. The other gestures use whatever
// Offer put on the clipboard and the selection beforehand.
void Perform(QWidget* box, Gesture gesture, Source source) {
    box->setFocus();
    QWidget* surface = Surface(box);
    const QPoint centre = surface->rect().center();
    switch (gesture) {
        case Gesture::CtrlV:
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            break;
        case Gesture::ShiftInsert:
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case Gesture::MiddleClick:
            QTest::mouseClick(surface, Qt::MiddleButton, Qt::NoModifier, centre);
            break;
        case Gesture::ContextMenu:
            PasteFromContextMenu(surface, centre);
            break;
        case Gesture::Drop: {
            // The three events hold only a plain pointer to the data, so it has to live until the
            // last of them has been delivered.
            const std::unique_ptr<QMimeData> data = DataOf(source);
            // QApplication remembers the widget that accepts the enter event and passes the move
            // and the drop on to it. The order is therefore fixed, and when the enter is declined
            // the drop reaches no box at all.
            QDragEnterEvent enter(centre, Qt::CopyAction, data.get(), Qt::LeftButton, {});
            QApplication::sendEvent(surface, &enter);
            QDragMoveEvent move(centre, Qt::CopyAction, data.get(), Qt::LeftButton, {});
            QApplication::sendEvent(surface, &move);
            QDropEvent drop(centre, Qt::CopyAction, data.get(), Qt::LeftButton, {});
            QApplication::sendEvent(surface, &drop);
            break;
        }
    }
}

QString BoxText(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
    return qobject_cast<QPlainTextEdit*>(box)->toPlainText();
}

// The real input box for the rename; ending the program is only recorded.
class BoxesOnScreen : public QtPlatform {
public:
    // The function is declared not to return, so recording the end of the program is done by
    // throwing.
    [[noreturn]] void endProgram() override { throw ProgramEnded{}; }
};

}  // namespace

Q_DECLARE_METATYPE(Source)
Q_DECLARE_METATYPE(Gesture)

class EditorPaste : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pasteIntoEveryBox_data();
    void pasteIntoEveryBox();
    void pasteIntoTheRenameBox_data();
    void pasteIntoTheRenameBox();

private:
    static void addRows(const QStringList& boxes, bool withCells);
};

void EditorPaste::initTestCase() {
    // Skipping in initTestCase skips the whole class. Killing a clipboard's owner, as the tests
    // do, is meaningful only with a separate X server that outlives it.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a real X server (QT_QPA_PLATFORM=xcb)");
}

void EditorPaste::addRows(const QStringList& boxes, bool withCells) {
    QTest::addColumn<QString>("box");
    QTest::addColumn<Source>("source");
    QTest::addColumn<Gesture>("gesture");
    std::vector<std::pair<const char*, Source>> sources{
        {"nothing", Source::Nothing},
        {"owner gone", Source::OwnerGone},
        {"image only", Source::ImageOnly},
        {"URLs only", Source::UrlsOnly},
        {"a file with its path", Source::FileWithItsPath},
        {"text", Source::Text},
        {"a spreadsheet cell", Source::Cell}};
    if (withCells) sources.push_back({"two cells", Source::Cells});
    const std::pair<const char*, Gesture> gestures[] = {{"Ctrl+V", Gesture::CtrlV},
                                                        {"Shift+Insert", Gesture::ShiftInsert},
                                                        {"middle click", Gesture::MiddleClick},
                                                        {"context menu", Gesture::ContextMenu},
                                                        {"drop", Gesture::Drop}};
    for (const QString& box : boxes) {
        for (const auto& [sourceName, source] : sources) {
            for (const auto& [gestureName, gesture] : gestures) {
                QTest::addRow("%s, %s, %s", qPrintable(box), sourceName, gestureName)
                    << box << source << gesture;
            }
        }
    }
}

void EditorPaste::pasteIntoEveryBox_data() {
    addRows({QStringLiteral("txtSearch"), QStringLiteral("txtRetData0"),
             QStringLiteral("txtRetData1"), QStringLiteral("txtRetText")},
            true);
}

void EditorPaste::pasteIntoEveryBox() {
    QFETCH(QString, box);
    QFETCH(Source, source);
    QFETCH(Gesture, gesture);
    Editor editor(1);
    QVERIFY(editor.start());
    editor.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor.form()));
    editor.select(3);
    QWidget* target = editor.control<QWidget>(qPrintable(box));
    const QString textBefore = BoxText(target);
    const RetRecord recordBefore = SelectedRecord();
    Offer(source);

    Perform(target, gesture, source);

    const bool oneLine = box != u"txtRetText";
    const bool refused = source == Source::Cells && oneLine;
    if (!refused && (source == Source::Text || source == Source::Cell || source == Source::Cells)) {
        QVERIFY2(BoxText(target).contains(kPastedText), qPrintable(BoxText(target)));
        // A one-line box takes the pasted line alone, without the cell's line break.
        if (oneLine) QCOMPARE(QString(BoxText(target)).remove(kPastedText), textBefore);
        QVERIFY(editor.platform.messages.empty());
    } else {
        QCOMPARE(BoxText(target), textBefore);
        QVERIFY(SelectedRecord() == recordBefore);
        QVERIFY(!editor.form().isWindowModified());
        if (refused) {
            QCOMPARE(editor.platform.messages.size(), std::size_t{1});
            QCOMPARE(editor.platform.messages[0].title, QStringLiteral("入力エラー"));
            QCOMPARE(editor.platform.messages[0].prompt,
                     QStringLiteral("制御文字 (U+0009) は 1 行の欄に入力できません。"));
        } else {
            QVERIFY(editor.platform.messages.empty());
        }
    }
}

void EditorPaste::pasteIntoTheRenameBox_data() {
    addRows({QStringLiteral("rename")}, false);
}

void EditorPaste::pasteIntoTheRenameBox() {
    QFETCH(Source, source);
    QFETCH(Gesture, gesture);
    Editor editor(1);
    QVERIFY(editor.start());
    BoxesOnScreen boxes;
    InstallPlatform(&boxes);
    editor.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor.form()));
    editor.select(3);
    Offer(source);
    QString typed;
    WhenModalOpens<QInputDialog>([&](QInputDialog* dialog) {
        auto* line = dialog->findChild<QLineEdit*>();
        line->setCursorPosition(static_cast<int>(line->text().size()));
        Perform(line, gesture, source);
        typed = line->text();
        dialog->reject();
    });

    editor.form().lstName_DblClick();
    InstallPlatform(&editor.platform);

    if (source == Source::Text || source == Source::Cell) {
        QCOMPARE(typed, QStringLiteral("武将3") + kPastedText);
    } else {
        QCOMPARE(typed, QStringLiteral("武将3"));
    }
    QCOMPARE(ToQString(SelectedRecord().Name.text()), QStringLiteral("武将3"));
}

// Started with kOwnClipboardArgument, the test executable only takes the clipboard and the
// selection, says so on standard output and waits to be killed.
int main(int argc, char** argv) {
    if (argc == 2 && qstrcmp(argv[1], kOwnClipboardArgument) == 0) {
        QApplication application(argc, argv);
        for (QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection})
            QGuiApplication::clipboard()->setText(QStringLiteral("持ち主"), mode);
        std::fputs("owning\n", stdout);
        std::fflush(stdout);
        return application.exec();
    }
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI")) qputenv("QT_FONT_DPI", "96");
    QApplication application(argc, argv);
    EditorPaste test;
    return QTest::qExec(&test, argc, argv);
}

#include "common/desktop/QtText.h"
#include "tst_EditorPaste.moc"
