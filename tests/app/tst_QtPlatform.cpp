/*
 * Checks QtPlatform against real Qt dialogs, a real process exit and the window icon. The dialog
 * calls block until the dialog closes, so a test first hands WhenModalOpens a callback, then makes
 * the call; the callback runs while the dialog is open, copies what it shows into local variables
 * and closes it. The comparisons come after the call has returned, when the dialog itself may be
 * gone. A callback that left its dialog open would hang the test. The exit test forks a child
 * process, because endProgram ends the process it is called in.
 */
#include <sys/wait.h>
#include <unistd.h>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/QtPlatform.h"
#include "app/QtTranslations.h"
#include "app/WindowIcon.h"
#include "common/desktop/MessageBox.h"
#include "tests/support/ModalDriver.h"

namespace {
// The ways a user can get rid of a box with a single button; each of them has to give the same
// answer.
enum class CloseBy { OkButton, Enter, Escape, CloseBox };

// Null when the dialog's button box has no such button, which inputBoxOffersTheOldAnswer uses to
// ask for Cancel. The dialog must contain a QDialogButtonBox.
QPushButton* DialogButton(QWidget* dialog, QDialogButtonBox::StandardButton which) {
    return dialog->findChild<QDialogButtonBox*>()->button(which);
}
}  // namespace

// Needed for the closeBy column, whose values QtTest stores in QVariants.
Q_DECLARE_METATYPE(CloseBy)

class tst_QtPlatform : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void messageBoxShowsOneOkButton_data();
    void messageBoxShowsOneOkButton();
    void yesNoBoxAnswersNoUnlessYesIsPressed_data();
    void yesNoBoxAnswersNoUnlessYesIsPressed();
    void yesNoCancelBoxAnswersCancelUnlessYesOrNoIsPressed_data();
    void yesNoCancelBoxAnswersCancelUnlessYesOrNoIsPressed();
    void aLongTextShowsItsStartAndQuestionWithTheWholeInItsDetails();
    void inputBoxOffersTheOldAnswer();
    void inputBoxCancelGivesNothing();
    void inputBoxOffersALongNameWhole();
    void fileDialogChoosesATypedPath();
    void fileDialogCancelIsReported();
    void fileDialogKeepsNoSettings();
    void fileDialogSpeaksJapaneseAndOnlyOpens();
    void filtersWithoutTheirPatternGetIt();
    void endProgramExitsAtOnce();
    void windowIconIsThirtyTwoSquareInSixteenColours();

private:
    // One object serves all tests, so nothing a test does to it is reset before the next.
    QtPlatform platform;
};

// QtTest calls this after each test and each data row. It rejects the dialogs still open, topmost
// first, so that a leftover does not become the modal window the next test finds.
void tst_QtPlatform::cleanup() {
    while (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) modal->reject();
}

void tst_QtPlatform::messageBoxShowsOneOkButton_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");
    QTest::addColumn<CloseBy>("closeBy");
    QTest::addColumn<QMessageBox::Icon>("icon");
    // What the box has to show, which differs from the prompt where CR LF is turned into LF.
    QTest::addColumn<QString>("shownText");
    // clang-format off
    QTest::newRow("critical report, lines in CR LF")
        << 16 << QStringLiteral("予期せぬエラーが発生しました。\r\nオーバーフローしました。\r\nMain\r\n")
        << QStringLiteral("予期せぬエラー") << CloseBy::OkButton << QMessageBox::Critical
        << QStringLiteral("予期せぬエラーが発生しました。\nオーバーフローしました。\nMain\n");
    // The number chooses the icon: in these rows 16 gives Critical, 48 Warning, 64 Information and
    // 0 none.
    QTest::newRow("exclamation closed by Enter")
        << 48 << QStringLiteral("指定されたファイルは存在しません。") << QStringLiteral("入力エラー")
        << CloseBy::Enter << QMessageBox::Warning << QStringLiteral("指定されたファイルは存在しません。");
    // The tags have to appear as characters and the title must keep the spaces around it.
    QTest::newRow("information closed by Escape, markup shown as typed")
        << 64 << QStringLiteral("<b>保存</b>が完了しました。") << QStringLiteral(" 完了 ")
        << CloseBy::Escape << QMessageBox::Information << QStringLiteral("<b>保存</b>が完了しました。");
    QTest::newRow("no icon closed by the close box")
        << 0 << QStringLiteral("x") << QStringLiteral("TORVA")
        << CloseBy::CloseBox << QMessageBox::NoIcon << QStringLiteral("x");
    // clang-format on
}

void tst_QtPlatform::messageBoxShowsOneOkButton() {
    QFETCH(int, buttons);
    QFETCH(QString, prompt);
    QFETCH(QString, title);
    QFETCH(CloseBy, closeBy);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QString, shownText);

    // Filled while the box is open and read after it has closed, so it holds copies and no pointer
    // to the box.
    struct Seen {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        Qt::TextFormat format = Qt::AutoText;
        QList<QMessageBox::StandardButton> buttons;
    } seen;
    WhenModalOpens<QMessageBox>([&seen, closeBy](QMessageBox* box) {
        // The closing empty braces start the list of buttons afresh; the loop then adds the
        // standard buttons the box has.
        seen = {box->windowTitle(), box->text(), box->icon(), box->textFormat(), {}};
        for (QAbstractButton* button : box->buttons()) seen.buttons << box->standardButton(button);
        switch (closeBy) {
            case CloseBy::OkButton:
                QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
                break;
            case CloseBy::Enter:
                QTest::keyClick(box, Qt::Key_Return);
                break;
            case CloseBy::Escape:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            case CloseBy::CloseBox:
                // Goes through the same close event as the window's close box.
                box->close();
                break;
        }
    });

    // The answer is 1 however the box was closed, even by Escape or the close box.
    QCOMPARE(platform.messageBox(prompt, buttons, title), 1);
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.text, shownText);
    QCOMPARE(seen.icon, icon);
    // With Qt's AutoText a prompt such as the one with <b> could be taken for rich text and lose
    // its tags.
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
}

void tst_QtPlatform::yesNoBoxAnswersNoUnlessYesIsPressed_data() {
    QTest::addColumn<QString>("press");  // "Yes", "No", "Enter", "Escape" or "close box"
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes") << u"Yes"_qs << kAnswerYes;
    QTest::newRow("No") << u"No"_qs << kAnswerNo;
    // The call asks for the second button as the default, so Enter must not confirm the
    // overwriting.
    QTest::newRow("Enter, on the default No") << u"Enter"_qs << kAnswerNo;
    QTest::newRow("Escape") << u"Escape"_qs << kAnswerNo;
    QTest::newRow("close box") << u"close box"_qs << kAnswerNo;
}

void tst_QtPlatform::yesNoBoxAnswersNoUnlessYesIsPressed() {
    QFETCH(QString, press);
    QFETCH(int, answer);
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // The results are captured by reference, which is sound because the callback runs inside the
    // messageBox call below, while these locals still exist.
    WhenModalOpens<QMessageBox>([&, press](QMessageBox* box) {
        icon = box->icon();
        for (QAbstractButton* button : box->buttons()) buttons << box->standardButton(button);
        defaultButton = box->standardButton(box->defaultButton());
        if (press == u"Yes" || press == u"No")
            QTest::mouseClick(box->button(press == u"Yes" ? QMessageBox::Yes : QMessageBox::No),
                              Qt::LeftButton);
        else if (press == u"close box")
            box->close();
        else
            QTest::keyClick(box, press == u"Enter" ? Qt::Key_Return : Qt::Key_Escape);
    });
    QCOMPARE(platform.messageBox(u"上書きしますか？"_qs,
                                 kButtonsYesNo | kIconExclamation | kDefaultSecondButton,
                                 u"保存の確認"_qs),
             answer);
    QCOMPARE(icon, QMessageBox::Warning);
    // Sorted by enum value, so the comparison does not depend on the order in which the box lists
    // its buttons. Yes has the smallest value, then No, then Cancel.
    std::sort(buttons.begin(), buttons.end());
    QCOMPARE(buttons, (QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No}));
    QCOMPARE(defaultButton, QMessageBox::No);
}

void tst_QtPlatform::yesNoCancelBoxAnswersCancelUnlessYesOrNoIsPressed_data() {
    QTest::addColumn<QString>(
        "press");  // a button's caption role, "Enter", "Escape" or "close box"
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes") << u"Yes"_qs << kAnswerYes;
    QTest::newRow("No") << u"No"_qs << kAnswerNo;
    QTest::newRow("Cancel") << u"Cancel"_qs << kAnswerCancel;
    // No default is asked for in this call, so the first button, Yes, takes Enter. Escape and the
    // close box still mean Cancel, not No.
    QTest::newRow("Enter, on the default Yes") << u"Enter"_qs << kAnswerYes;
    QTest::newRow("Escape") << u"Escape"_qs << kAnswerCancel;
    QTest::newRow("close box") << u"close box"_qs << kAnswerCancel;
}

void tst_QtPlatform::yesNoCancelBoxAnswersCancelUnlessYesOrNoIsPressed() {
    QFETCH(QString, press);
    QFETCH(int, answer);
    QList<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    WhenModalOpens<QMessageBox>([&, press](QMessageBox* box) {
        for (QAbstractButton* button : box->buttons()) buttons << box->standardButton(button);
        defaultButton = box->standardButton(box->defaultButton());
        // Only the three captions are buttons to click; a word that is not in the map falls
        // through to the close box or to a key.
        const QMap<QString, QMessageBox::StandardButton> clicked{
            {u"Yes"_qs, QMessageBox::Yes},
            {u"No"_qs, QMessageBox::No},
            {u"Cancel"_qs, QMessageBox::Cancel}};
        if (clicked.contains(press))
            QTest::mouseClick(box->button(clicked[press]), Qt::LeftButton);
        else if (press == u"close box")
            box->close();
        else
            QTest::keyClick(box, press == u"Enter" ? Qt::Key_Return : Qt::Key_Escape);
    });
    QCOMPARE(platform.messageBox(u"保存してから終了しますか？"_qs,
                                 kButtonsYesNoCancel | kIconExclamation, u"未保存の変更"_qs),
             answer);
    std::sort(buttons.begin(), buttons.end());
    QCOMPARE(buttons, (QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No,
                                                          QMessageBox::Cancel}));
    QCOMPARE(defaultButton, QMessageBox::Yes);
}

// A table's preview of 60 lines and its question, with Cancel the default.
void tst_QtPlatform::aLongTextShowsItsStartAndQuestionWithTheWholeInItsDetails() {
    QStringList lines;
    for (int line = 0; line < 60; ++line) lines << QStringLiteral("変更 %1").arg(line);
    // The blank line divides the 60 lines of the preview from the question. The question must stay
    // in sight, since the buttons make no sense without it.
    const QString prompt = lines.join(QLatin1Char('\n')) +
                           QStringLiteral("\n\n取り込みますか？\nはい: 取り込みます。");
    QString shown, details;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
        shown = box->text();
        details = box->detailedText();
        defaultButton = box->standardButton(box->defaultButton());
        box->button(QMessageBox::Cancel)->click();
    });
    const int answer =
        platform.messageBox(prompt, kButtonsYesNoCancel | kDefaultThirdButton | 48, u"確認"_qs);
    QCOMPARE(answer, kAnswerCancel);
    QCOMPARE(defaultButton, QMessageBox::Cancel);
    // The details hold the whole prompt, including the lines left out of the text above.
    QCOMPARE(details, prompt);
    // The first 20 lines are shown, numbered 0 to 19, so 変更 20 is the first one that must be
    // missing.
    QVERIFY2(shown.startsWith(lines.mid(0, 20).join(QLatin1Char('\n'))), qPrintable(shown));
    QVERIFY(!shown.contains(QStringLiteral("変更 20")));
    // 60 lines less the 20 shown leaves 40. The blank line and the two lines of the question are
    // not counted.
    QVERIFY(shown.contains(QStringLiteral("ほか 40 行")));
    QVERIFY(shown.endsWith(QStringLiteral("取り込みますか？\nはい: 取り込みます。")));
}

void tst_QtPlatform::inputBoxOffersTheOldAnswer() {
    QString title, label, offered;
    bool hasCancel = false;
    WhenModalOpens<QInputDialog>([&](QInputDialog* dialog) {
        title = dialog->windowTitle();
        label = dialog->labelText();
        offered = dialog->textValue();
        hasCancel = DialogButton(dialog, QDialogButtonBox::Cancel) != nullptr;
        auto* edit = dialog->findChild<QLineEdit*>();
        // With the old answer selected, insert replaces it instead of adding to it.
        edit->selectAll();
        edit->insert(QStringLiteral(" 新しい名前 "));
        QTest::mouseClick(DialogButton(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    });

    const auto answer = platform.inputBox(QStringLiteral("武将の名前を入力してください。"),
                                          QStringLiteral("武将名変更"), QStringLiteral("古い名前"));
    QCOMPARE(title, QStringLiteral("武将名変更"));
    QCOMPARE(label, QStringLiteral("武将の名前を入力してください。"));
    QCOMPARE(offered, QStringLiteral("古い名前"));
    QVERIFY(hasCancel);
    // The spaces around the name come back untrimmed.
    QCOMPARE(answer, std::optional<QString>(QStringLiteral(" 新しい名前 ")));
}

void tst_QtPlatform::inputBoxCancelGivesNothing() {
    WhenModalOpens<QInputDialog>([](QInputDialog* dialog) {
        // Typing before Cancel shows that the entered text is dropped; the result is no value at
        // all, which a caller can tell from an empty answer.
        dialog->findChild<QLineEdit*>()->insert(QStringLiteral("typed"));
        QTest::mouseClick(DialogButton(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    QCOMPARE(platform.inputBox(QStringLiteral("p"), QStringLiteral("t"), QStringLiteral("d")),
             std::nullopt);
}

void tst_QtPlatform::inputBoxOffersALongNameWhole() {
    // Longer than a line edit's default limit of 32767 characters.
    const QString longName(40000, QChar(u'ｱ'));
    WhenModalOpens<QInputDialog>([](QInputDialog* dialog) {
        QTest::mouseClick(DialogButton(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    });
    // The callback accepts the offered name unchanged, so a limit of 32767 would show here as 7233
    // missing characters.
    QCOMPARE(platform.inputBox(QStringLiteral("p"), QStringLiteral("t"), longName),
             std::optional<QString>(longName));
}

void tst_QtPlatform::fileDialogChoosesATypedPath() {
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString chosen = directory.filePath(QStringLiteral("関羽.qdx"));
    // The file has to exist, even if empty, because the dialog accepts only existing files.
    QFile file(chosen);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QStringList filters, modelFilters;
    QString openedIn;
    bool existingOnly = false, widgetDialog = false;
    WhenModalOpens<QFileDialog>([&](QFileDialog* dialog) {
        filters = dialog->nameFilters();
        // These are the patterns the file list is really filtered by, whereas nameFilters holds
        // the captions offered to the user.
        modelFilters = dialog->findChild<QFileSystemModel*>()->nameFilters();
        openedIn = dialog->directory().absolutePath();
        existingOnly = dialog->fileMode() == QFileDialog::ExistingFile;
        // The lookups by findChild rest on this: only Qt's own widget dialog has the model and the
        // name box as children.
        widgetDialog = dialog->testOption(QFileDialog::DontUseNativeDialog);
        // fileNameEdit is the object name Qt gives the dialog's name field. A full path typed
        // there is chosen whatever folder is open.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(chosen);
        QTest::keyClick(name, Qt::Key_Return);
    });

    const OpenFileOutcome outcome = platform.openFileDialog(
        {QStringLiteral("Tessaro武将列伝ファイル (*.qdx)|*.qdx"), directory.path()});
    // The filter comes as caption|pattern. This caption already names its pattern, so it is shown
    // as it is and the pattern is not added twice.
    QCOMPARE(filters, QStringList{QStringLiteral("Tessaro武将列伝ファイル (*.qdx)")});
    QCOMPARE(modelFilters, QStringList{QStringLiteral("*.qdx")});
    QCOMPARE(openedIn, QDir(directory.path()).absolutePath());
    QVERIFY(existingOnly);
    QVERIFY(widgetDialog);
    QCOMPARE(outcome.kind, OpenFileOutcome::Kind::Chosen);
    QCOMPARE(outcome.path, chosen);
}

void tst_QtPlatform::fileDialogCancelIsReported() {
    WhenModalOpens<QFileDialog>(
        [](QFileDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    const OpenFileOutcome outcome =
        platform.openFileDialog({QStringLiteral("a (*.qdx)|*.qdx"), {}});
    QCOMPARE(outcome.kind, OpenFileOutcome::Kind::Cancelled);
    // A caller must look at kind first; the path is empty after a cancel.
    QVERIFY(outcome.path.isEmpty());
}

void tst_QtPlatform::fileDialogKeepsNoSettings() {
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    WhenModalOpens<QFileDialog>(
        [](QFileDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    platform.openFileDialog({QStringLiteral("a (*.qdx)|*.qdx"), directory.path()});
    // Qt's dialog records its history in the settings of "QtProject" when it closes.
    const QSettings qtSettings(QSettings::UserScope, QStringLiteral("QtProject"));
    QVERIFY(!qtSettings.contains(QStringLiteral("FileDialog/lastVisited")));
    // Not even an empty settings file may be made. The check needs a user settings folder in which
    // no other Qt program has left such a file.
    QVERIFY(!QFileInfo::exists(qtSettings.fileName()));
}

void tst_QtPlatform::fileDialogSpeaksJapaneseAndOnlyOpens() {
    // Installed before the dialog is built, so that its texts are looked up in Japanese.
    InstallJapaneseQtTranslations();
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    QVERIFY(QDir(directory.path()).mkdir(QStringLiteral("改造")));
    const QString record = directory.filePath(QStringLiteral("関羽.qdx"));
    QFile file(record);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    // Size, type and date of the folder and of the record, whichever the dialog lists first.
    QMap<QString, QStringList> shown;
    bool listed = false, editing = false;
    WhenModalOpens<QFileDialog>([&](QFileDialog* dialog) {
        QAbstractProxyModel* view = dialog->proxyModel();
        // Without a proxy the test cannot read the list. Rejecting leaves listed false, so the
        // test fails at its check instead of using a null pointer or hanging.
        if (!view) return dialog->reject();
        // The view's rows belong to the proxy, so an index of the file system model must be mapped
        // before it can be used there.
        const QModelIndex root =
            view->mapFromSource(dialog->findChild<QFileSystemModel*>()->index(directory.path()));
        // QFileSystemModel reads a folder in the background, so the two entries made above may not
        // be there yet. The wait keeps the event loop running until they are, or until it times
        // out.
        listed = QTest::qWaitFor([&] { return view->rowCount(root) == 2; });
        for (int row = 0; row < view->rowCount(root); ++row)
            for (int column = 1; column < 4; ++column)
                shown[view->index(row, 0, root).data().toString()]
                    << view->index(row, column, root).data().toString();
        // A user who tries to delete or rename the record confirms whatever is asked.
        auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
        // The record is made the current item, because Delete and F2 act on that one.
        list->setCurrentIndex(
            view->mapFromSource(dialog->findChild<QFileSystemModel*>()->index(record)));
        // Set up before Delete is pressed, since a question would block inside that key press.
        WhenModalOpens<QMessageBox>(
            [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
        QTest::keyClick(list, Qt::Key_Delete);
        QTest::keyClick(list, Qt::Key_F2);
        // Renaming in place would open a line edit inside the list, so finding one means that F2
        // had an effect.
        editing = list->findChild<QLineEdit*>() != nullptr;
        dialog->reject();
    });
    platform.openFileDialog({QStringLiteral("a (*.qdx)|*.qdx"), directory.path()});

    QVERIFY(listed);
    const QStringList folder = shown.value(QStringLiteral("改造"));
    const QStringList recordShown = shown.value(QStringLiteral("関羽.qdx"));
    QCOMPARE(folder.size(), 3);
    QCOMPARE(recordShown.size(), 3);
    // A folder has no size, so its first column is empty.
    QCOMPARE(folder.mid(0, 2), (QStringList{QString(), QStringLiteral("フォルダー")}));
    QCOMPARE(recordShown.at(0), QStringLiteral("0 バイト"));
    // Year, month and day with slashes and leading zeros, then the time, whose hour may have one
    // digit or two.
    const QRegularExpression japaneseDate(QStringLiteral("^\\d{4}/\\d{2}/\\d{2} \\d{1,2}:\\d{2}$"));
    QVERIFY2(japaneseDate.match(folder.at(2)).hasMatch(), qPrintable(folder.at(2)));
    QVERIFY2(!recordShown.at(1).contains(QLatin1String("document")), qPrintable(recordShown.at(1)));
    // Delete was pressed and any question answered with Yes, and still the file must be there.
    QVERIFY(QFileInfo::exists(record));
    QVERIFY(!editing);
}

void tst_QtPlatform::filtersWithoutTheirPatternGetIt() {
    QStringList filters, modelFilters;
    WhenModalOpens<QFileDialog>([&](QFileDialog* dialog) {
        filters = dialog->nameFilters();
        modelFilters = dialog->findChild<QFileSystemModel*>()->nameFilters();
        dialog->reject();
    });
    platform.openFileDialog({QStringLiteral("列伝|*.qdx;*.bin|すべて (*.*)|*.*"), {}});
    // The first caption lacks its pattern and gets it in parentheses, with the semicolon turned
    // into a space, as Qt separates patterns by spaces. The second already has (*.*) and stays as
    // it is.
    QCOMPARE(filters,
             (QStringList{QStringLiteral("列伝 (*.qdx *.bin)"), QStringLiteral("すべて (*.*)")}));
    // The list is filtered by the first filter, split into its two patterns.
    QCOMPARE(modelFilters, (QStringList{QStringLiteral("*.qdx"), QStringLiteral("*.bin")}));
}

void tst_QtPlatform::endProgramExitsAtOnce() {
    int output[2];
    QVERIFY(pipe(output) == 0);
    // The child ends through endProgram and the parent looks at what it left behind. endProgram
    // must not return, or the child would run on into the parent's checks.
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        // A normal exit would run this handler and add its word to the output. Its absence shows
        // that exit handlers are skipped.
        std::atexit([] { std::fputs(" atexit", stdout); });
        // Without a line end the word stays in the stdio buffer, so it reaches the pipe only if
        // endProgram flushes stdout before it ends the process.
        std::fputs("buffered", stdout);
        QtPlatform().endProgram();
    }
    // The parent's own write end must be closed first; otherwise read would wait for ever if the
    // child ended without writing.
    close(output[1]);
    char text[64] = {};
    const ssize_t length = read(output[0], text, sizeof text - 1);
    close(output[0]);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    // The exit status is 1, and WIFEXITED above rules out an end by a signal.
    QCOMPARE(WEXITSTATUS(status), 1);
    // read gives -1 on failure, which is raised to 0 so that the comparison sees an empty text and
    // not a negative length.
    QCOMPARE(QByteArray(text, static_cast<int>(std::max<ssize_t>(length, 0))),
             QByteArray("buffered"));
}

void tst_QtPlatform::windowIconIsThirtyTwoSquareInSixteenColours() {
    const QIcon icon = TorvaWindowIcon();
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    const QImage image = icon.pixmap(32, 32).toImage();
    QSet<QRgb> colours;
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The pixel value includes alpha, so fully transparent pixels count as a colour of
            // their own among the 16.
            colours.insert(image.pixel(x, y));
            opaque += qAlpha(image.pixel(x, y)) == 255;
        }
    QVERIFY(colours.size() <= 16);
    // 32 * 32 / 3 is 341 in whole numbers, so at least 342 of the 1024 pixels must be fully
    // opaque. An empty or nearly empty icon fails here, though it would pass the colour limit.
    QVERIFY2(opaque > 32 * 32 / 3, "the picture fills a good part of the icon");
}

int main(int argc, char** argv) {
    // Must come before QApplication, which reads the variable when it is constructed. A platform
    // already set in the environment is kept, so the tests can also be run on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    tst_QtPlatform test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_QtPlatform.moc"
