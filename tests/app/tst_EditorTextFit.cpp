#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

#include "app/TextFit.h"
#include "tests/app/EditorFixture.h"

using fixture::Editor;

namespace {
// Where the box draws its cursor, in box coordinates, once it has painted its current state:
// a line edit scrolls its text only while it paints.
int PaintedCursorX(QLineEdit* box) {
    box->grab();
    return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
}

// The cursor's place before the first character of a box that is not scrolled.
int UnscrolledStartX(QLineEdit* box) {
    const QString text = box->text();
    box->clear();
    const int x = PaintedCursorX(box);
    box->setText(text);
    return x;
}
}  // namespace

class EditorTextFit : public QObject {
    Q_OBJECT

private slots:
    void longestTextsShowWhole_data();
    void longestTextsShowWhole();
    void birthYearBoxGrowsToShowItsText_data();
    void birthYearBoxGrowsToShowItsText();
    void boxShowsItsStartOnceTheFocusLeaves_data();
    void boxShowsItsStartOnceTheFocusLeaves();
    void boxTakenApartWithTheFocus();
};

void EditorTextFit::longestTextsShowWhole_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("birth year")         << "txtRetData1" << QStringLiteral("1521～1574");
    QTest::newRow("unknown birth year") << "txtRetData1" << QStringLiteral("????～1574");
    QTest::newRow("eight-kana reading") << "txtRetData0" << QStringLiteral("ｷﾀｼﾞﾏｶｹﾞ");
    // clang-format on
}

void EditorTextFit::longestTextsShowWhole() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    Editor editor(1);
    QVERIFY(editor.start());
    auto* edit = editor.control<QLineEdit>(box.toUtf8().constData());
    const int start = UnscrolledStartX(edit);
    const int advance = QFontMetrics(edit->font()).horizontalAdvance(text);
    QVERIFY2(
        advance <= LineEditTextWidth(edit),
        qPrintable(QStringLiteral("%1 px in %2 px").arg(advance).arg(LineEditTextWidth(edit))));

    // As typed: the cursor at the end, and the first character still at the left edge.
    edit->setText(text);
    QCOMPARE(edit->cursorPosition(), text.size());
    QVERIFY(qAbs(PaintedCursorX(edit) - start - advance) <= 1);
    edit->setCursorPosition(0);
    QCOMPARE(PaintedCursorX(edit), start);
}

void EditorTextFit::birthYearBoxGrowsToShowItsText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whole");
    // clang-format off
    QTest::newRow("full-width digits")  << QStringLiteral("１４３～１７０")            << true;
    QTest::newRow("with a note")        << QStringLiteral("1521～1574（異説あり）")    << true;
    QTest::newRow("longer than frame")  << QString(60, QChar(0x5E74))                << false;
    // clang-format on
}

// The box keeps its place and its own width for a year that fits, grows to the right for
// one that does not, never past its frame, and goes back once the year fits again.
void EditorTextFit::birthYearBoxGrowsToShowItsText() {
    QFETCH(QString, text);
    QFETCH(bool, whole);
    Editor editor(1);
    QVERIFY(editor.start());
    auto* edit = editor.control<QLineEdit>("txtRetData1");
    const QRect own = edit->geometry();
    const QRect frame = edit->parentWidget()->rect();

    edit->setText(text);
    const int advance = QFontMetrics(edit->font()).horizontalAdvance(text);
    QCOMPARE(advance <= LineEditTextWidth(edit), whole);
    QCOMPARE(edit->geometry().topLeft(), own.topLeft());
    QVERIFY(edit->width() > own.width());
    QVERIFY(edit->geometry().right() < frame.right());

    edit->setText(QStringLiteral("1521～1574"));
    QCOMPARE(edit->geometry(), own);
}

void EditorTextFit::boxShowsItsStartOnceTheFocusLeaves_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("birth year")  << "txtRetData1" << QStringLiteral("1521～1574（異説あり、1522～1575 とも。生地も諸説あり）");
    QTest::newRow("reading")     << "txtRetData0" << QStringLiteral("ｷﾀｼﾞﾏｶｹﾞﾐﾂﾉｽｹｻﾀﾞﾐﾂﾉｶﾐﾋﾃﾞﾖｼ");
    QTest::newRow("search text") << "txtSearch"   << QStringLiteral("北島景光之助北島景光之助");
    // clang-format on
}

void EditorTextFit::boxShowsItsStartOnceTheFocusLeaves() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    Editor editor(1);
    QVERIFY(editor.start());
    auto* edit = editor.control<QLineEdit>(box.toUtf8().constData());
    edit->setText(text);
    const int start = UnscrolledStartX(edit);
    ExistingEditorWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ExistingEditorWindow()));
    edit->setFocus();
    edit->end(false);
    QVERIFY2(PaintedCursorX(edit) < start + QFontMetrics(edit->font()).horizontalAdvance(text),
             "the text is longer than the box, which scrolls to its end");
    const RetRecord before = SelectedRecord();

    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(!edit->hasFocus());
    QCOMPARE(edit->cursorPosition(), 0);
    QCOMPARE(PaintedCursorX(edit), start);
    QCOMPARE(edit->text(), text);
    QCOMPARE(SelectedRecord(), before);
}

// A box taken apart while it has the focus loses it when it is a line edit no longer, as each
// box does when the window closes.
void EditorTextFit::boxTakenApartWithTheFocus() {
    QWidget window;
    auto* box = new QLineEdit(QStringLiteral("ｷﾀｼﾞﾏ"), &window);
    ShowFromStartWhenUnfocused(box);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QVERIFY(box->hasFocus());
    delete box;
    QVERIFY(!window.focusWidget());
}

TORVA_GUI_TEST_MAIN(EditorTextFit)
#include "tst_EditorTextFit.moc"
