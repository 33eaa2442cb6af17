// Characters that code page 932 cannot store never reach a record: every way of entering text
// into the editing boxes and the rename box refuses them whole and names the first one. The
// rename box refuses control characters in the same way.
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>

#include "tests/app/EditorFixture.h"

using fixture::Editor;

namespace {

// The routes by which text gets into a box: a key press, the clipboard, and an input method's
// commit.
enum class Entry { Typed, Pasted, Committed };

// Sends the text through the chosen route as real events, so that the box's own event handling
// decides about it. Setting the text directly would bypass what is tested here.
void Enter(QWidget* box, Entry entry, const QString& text) {
    box->setFocus();
    switch (entry) {
        case Entry::Typed: {
            // The whole text travels in one key press. Qt::Key_unknown stands for no particular
            // key, so the event is judged by its text.
            QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
            QApplication::sendEvent(box, &typed);
            break;
        }
        case Entry::Pasted:
            QGuiApplication::clipboard()->setText(text);
            QTest::keySequence(box, QKeySequence::Paste);
            break;
        case Entry::Committed: {
            // An input method first shows provisional text and then replaces it. The second event
            // has an empty preedit, which removes もり, and carries the final text as its commit
            // string, so もり itself must never stay in the box.
            QInputMethodEvent composing(QStringLiteral("もり"), {});
            QApplication::sendEvent(box, &composing);
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(box, &commit);
            break;
        }
    }
}

// Any box that is not a QLineEdit must be a QPlainTextEdit, because the static_cast does not check
// it.
QString BoxText(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
    return static_cast<QPlainTextEdit*>(box)->toPlainText();
}

}  // namespace

// Lets QTest store an Entry in a data column. The macro specialises a Qt template and therefore
// stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Entry)

class EditorInput : public QObject {
    Q_OBJECT

private slots:
    void boxesRefuseUnstorableEntries_data();
    void boxesRefuseUnstorableEntries();
    void renameRefusesAnUnstorableName_data();
    void renameRefusesAnUnstorableName();
    void refusedRenameReopensWithTheNameAsTyped();
};

void EditorInput::boxesRefuseUnstorableEntries_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refused");  // empty: the entry is taken
    // Two characters here cannot be stored, 鷗 at index 7 and © at index 9. The row that uses this
    // text expects only 鷗 to be named.
    const QString longText = QStringLiteral("長い文の途中に鷗と©がある") + QString(200, u'あ');
    // clang-format off
    for (const char* box : {"txtRetData0", "txtRetData1", "txtRetText"}) {
        // A QByteArray can be joined with the suffix to form the row name; two char pointers could
        // not be added.
        const QByteArray name(box);
        QTest::newRow(name + " typed")         << box << Entry::Typed  << "鷗"     << "鷗";
        QTest::newRow(name + " typed, stored") << box << Entry::Typed  << "鴎"     << "";
        QTest::newRow(name + " pasted")        << box << Entry::Pasted << longText << "鷗";
        // 𠮷 lies outside the Basic Multilingual Plane and takes two UTF-16 units. The message must
        // name the whole pair, not one half of it.
        QTest::newRow(name + " pasted pair")   << box << Entry::Pasted << QString::fromUcs4(U"𠮷野") << QString::fromUcs4(U"𠮷");
        QTest::newRow(name + " pasted, stored")<< box << Entry::Pasted << "森鴎外" << "";
    }
    // The birth-year box takes no input method.
    for (const char* box : {"txtRetData0", "txtRetText"}) {
        const QByteArray name(box);
        QTest::newRow(name + " committed")         << box << Entry::Committed << "鷗外" << "鷗";
        QTest::newRow(name + " committed, stored") << box << Entry::Committed << "鴎外" << "";
    }
    // clang-format on
}

void EditorInput::boxesRefuseUnstorableEntries() {
    QFETCH(QString, box);
    QFETCH(Entry, entry);
    QFETCH(QString, text);
    QFETCH(QString, refused);
    Editor editor(1);
    QVERIFY(editor.start());
    // Selecting comes before the two snapshots, since it changes both the boxes' contents and the
    // selected record.
    editor.select(5);
    QWidget* target = editor.control<QWidget>(box.toUtf8().constData());
    const QString before = BoxText(target);
    // Held by value, so that it keeps the state before the entry while the selected record may
    // change.
    const RetRecord record = SelectedRecord();

    Enter(target, entry, text);

    if (refused.isEmpty()) {
        QVERIFY(editor.platform.messages.empty());
        // The entry joins the text already in the box, so the check is for containment, not
        // equality. The record must differ at once, with no button pressed in between.
        QVERIFY(BoxText(target).contains(text));
        QVERIFY(!(SelectedRecord() == record));
        return;
    }
    // One message per entry, even for the long text with its two refused characters.
    QCOMPARE(editor.platform.messages.size(), std::size_t{1});
    QCOMPARE(editor.platform.messages[0].prompt,
             QStringLiteral("「%1」は保存できない文字です。").arg(refused));
    QCOMPARE(editor.platform.messages[0].buttons, 48);
    QCOMPARE(editor.platform.messages[0].title, QStringLiteral("入力エラー"));
    // Nothing of a refused entry may remain. For the long text, neither the storable characters
    // before 鷗 nor the run of あ after it may appear.
    QCOMPARE(BoxText(target), before);
    QVERIFY(SelectedRecord() == record);
}

void EditorInput::renameRefusesAnUnstorableName_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("prompt");
    const auto unstorable = [](const QString& refused) {
        return QStringLiteral("「%1」は保存できない文字です。").arg(refused);
    };
    // The code is given as the message prints it, four uppercase hexadecimal digits: a TAB is
    // "0009" and an ESC "001B".
    const auto control = [](const char* code) {
        return QStringLiteral("制御文字 (U+%1) は名前に使えません。").arg(QLatin1String(code));
    };
    // clang-format off
    QTest::newRow("a character")   << "森鷗外"                    << unstorable("鷗");
    QTest::newRow("a pair, whole") << QString::fromUcs4(U"𠮷野") << unstorable(QString::fromUcs4(U"𠮷"));
    QTest::newRow("a pasted TAB")  << "森\t鴎外"                  << control("0009");
    // The hexadecimal escape ends at "[", which is not a hexadecimal digit. A digit or a letter
    // from a to f in its place would be read as part of the character code.
    QTest::newRow("an ESC")        << "\x1b[2J森"                 << control("001B");
    QTest::newRow("a line feed")   << "森\n鴎外"                  << control("000A");
    QTest::newRow("DEL")           << "森\x7f"                    << control("007F");
    QTest::newRow("a C1 control")  << QStringLiteral("森\u0085")  << control("0085");
    // clang-format on
}

void EditorInput::renameRefusesAnUnstorableName() {
    QFETCH(QString, answer);
    QFETCH(QString, prompt);
    Editor editor(1);
    QVERIFY(editor.start());
    editor.select(3);
    const RetRecord record = SelectedRecord();
    // The answer is queued first because the rename asks for it during the call below. It is the
    // only one, so the box that opens again finds none.
    editor.platform.inputAnswers.push_back(answer);
    editor.form().lstName_DblClick();
    QCOMPARE(editor.platform.messages.size(), std::size_t{1});
    QCOMPARE(editor.platform.messages[0].prompt, prompt);
    QCOMPARE(editor.platform.messages[0].buttons, 48);
    QCOMPARE(editor.platform.messages[0].title, QStringLiteral("入力エラー"));
    // Read from the global blocks by index, so the check does not depend on what is selected after
    // the rename.
    QVERIFY(gRetBlocks[0].Records[3] == record);
    QCOMPARE(editor.form().line(3), QStringLiteral("0003 - 武将3"));
    // The box opened again with the refused name, and was cancelled.
    QCOMPARE(editor.platform.inputDefaults,
             (std::vector<QString>{QStringLiteral("武将3"), answer}));
    QVERIFY(!ExistingEditorWindow()->isWindowModified());
}

// A name pasted or typed with one refused character is fixed in the box that opens again.
void EditorInput::refusedRenameReopensWithTheNameAsTyped() {
    Editor editor(1);
    QVERIFY(editor.start());
    editor.select(3);
    // The answers are used in order: 森鷗外 is refused for its character, 森\t鴎外 for its TAB, and 森鴎外
    // is taken. Three boxes and two messages follow, and each refused answer is the next box's
    // default.
    editor.platform.inputAnswers = {u"森鷗外"_qs, u"森\t鴎外"_qs, u"森鴎外"_qs};
    editor.form().lstName_DblClick();
    QCOMPARE(editor.platform.inputDefaults,
             (std::vector<QString>{u"武将3"_qs, u"森鷗外"_qs, u"森\t鴎外"_qs}));
    QCOMPARE(editor.platform.messages.size(), std::size_t{2});
    QCOMPARE(ToQString(gRetBlocks[0].Records[3].Name.text()), QStringLiteral("森鴎外"));
    QCOMPARE(editor.form().line(3), QStringLiteral("0003 - 森鴎外"));
    // A single undo goes from 森鴎外 straight back to 武将3, so the two refused attempts must leave no
    // undo step of their own.
    editor.form().Form_Undo();
    QCOMPARE(ToQString(gRetBlocks[0].Records[3].Name.text()), QStringLiteral("武将3"));
}

TORVA_GUI_TEST_MAIN(EditorInput)
#include "common/desktop/QtText.h"
#include "tst_EditorInput.moc"
