/*
 * Builds a temporary program directory holding a generated archive and drives the real editor
 * window on it through its widgets. Records, blocks and archive bytes are made from running
 * numbers, so a test can work out what any line should show. An Editor writes the archive when
 * constructed, start() then loads it, and the control helpers act on the window after that.
 * Message, input and dialog boxes go through the recording platform, whose answers must be queued
 * before the action that asks for them.
 */
#pragma once

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "app/Startup.h"
#include "app/frmTORVA.h"
#include "biography/BlockLayout.h"
#include "biography/RetRecord.h"
#include "biography/desktop/Archive.h"
#include "biography/desktop/ModTorva.h"
#include "biography/desktop/clsLS11.h"
#include "common/ProcName.h"
#include "common/desktop/QtText.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ProgramStateGuard.h"
#include "tests/support/RecordingPlatform.h"

// Start the test executable on the offscreen platform at 96 dpi unless told otherwise.
#define TORVA_GUI_TEST_MAIN(TestClass)                                               \
    int main(int argc, char** argv) {                                                \
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))                           \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                 \
        if (!qEnvironmentVariableIsSet("QT_FONT_DPI")) qputenv("QT_FONT_DPI", "96"); \
        QApplication application(argc, argv);                                        \
        TestClass test;                                                              \
        return QTest::qExec(&test, argc, argv);                                      \
    }

namespace fixture {

// Two calls with the same n give equal records, so a test can compare a loaded record with a newly
// made one.
inline RetRecord TestRecord(int n) {
    RetRecord record;
    record.Name.setText(ViewOf(QStringLiteral("武将%1").arg(n)));
    record.Furigana.setText(ViewOf(QStringLiteral("ﾌﾞｼｮｳ%1").arg(n)));
    // The year keeps two digits by padding and by the remainder: n = 7 gives 1507～1600, and so
    // does n = 107. Only the other three texts tell those two records apart.
    record.BirthYear.setText(
        ViewOf(QStringLiteral("15%1～1600").arg(n % 100, 2, 10, QLatin1Char('0'))));
    record.Text.setText(ViewOf(QStringLiteral("一行目%1\n二行目").arg(n)));
    return record;
}

inline std::vector<RetBlock> TestBlocks(int count) {
    std::vector<RetBlock> blocks(static_cast<std::size_t>(count));
    for (int b = 0; b < count; ++b) {
        for (int s = 0; s < kSlotsPerBlock; ++s) {
            // Numbers run on across blocks, so a record's n is also its line in the list: block 2,
            // slot 49 holds TestRecord(149).
            blocks[static_cast<std::size_t>(b)].Records[static_cast<std::size_t>(s)] =
                TestRecord(b * kSlotsPerBlock + s);
        }
    }
    return blocks;
}

inline Bytes ArchiveBytes(const std::vector<RetBlock>& blocks) {
    std::vector<BlockIndex> indexes;
    // BuildEntries needs somewhere to put the block indexes; they are dropped here, as only the
    // encoded bytes matter.
    return clsLS11().EncodeLS11(BuildEntries(Bytes{0x01, 0x02, 0x03}, blocks, indexes));
}

inline void WriteFile(const QString& path, const Bytes& bytes) {
    QFile file(path);
    // QVERIFY returns from this helper only: the failure is recorded, but the calling test runs
    // on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives the same empty array as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A temporary program directory with an archive, a fresh program state and the recording
// platform answering the boxes; start() runs the editor's start-up on them.
class Editor {
public:
    explicit Editor(int blocks = 3) : Editor(ArchiveBytes(TestBlocks(blocks))) {}
    // The members are already constructed when this body runs, so archivePath() points into an
    // existing directory.
    explicit Editor(const Bytes& archive) { WriteFile(archivePath(), archive); }
    // The window goes first, while the platform, the program state and the directory that it may
    // use still exist; the members are destroyed after this body.
    ~Editor() { delete ExistingEditorWindow(); }

    // Runs the start-up; false when it ended the program.
    bool start() {
        try {
            Main();
            return true;
        } catch (const ProgramEnded&) {
            return false;
        }
    }

    frmTORVA& form() { return EnsureEditorForm(); }
    template <typename T>
    T* control(const char* name) {
        // Searches the whole tree below the form by object name, and gives null when no child has
        // both that name and type T.
        return form().findChild<T*>(QString::fromUtf8(name));
    }
    QListView* list() { return control<QListView>("lstName"); }
    QLineEdit* furigana() { return control<QLineEdit>("txtRetData0"); }
    QLineEdit* birthYear() { return control<QLineEdit>("txtRetData1"); }
    QPlainTextEdit* biography() { return control<QPlainTextEdit>("txtRetText"); }
    QLineEdit* search() { return control<QLineEdit>("txtSearch"); }
    // Gives -1 when the list has no current line.
    int selectedLine() { return list()->currentIndex().row(); }
    void select(int row) {
        // Makes the row both the current and the only selected one, as a plain click on it would.
        list()->selectionModel()->setCurrentIndex(list()->model()->index(row, 0),
                                                  QItemSelectionModel::ClearAndSelect);
    }
    void click(const char* button) { QTest::mouseClick(control<QWidget>(button), Qt::LeftButton); }
    // Renames the selected record through the rename box, which answers answer.
    void rename(const QString& answer) {
        // The answer has to wait in the queue, because the box asks for it inside the double-click
        // handler.
        platform.inputAnswers.push_back(answer);
        form().lstName_DblClick();
    }
    // Imports the file at path through the import button and its dialog.
    void importFrom(const QString& path) {
        platform.dialogAnswers.push_back({OpenFileOutcome::Kind::Chosen, path, {}});
        click("btnImport");
    }
    // Imports TestRecord(n), exported to a file, over the selected record.
    void importTestRecord(int n) {
        std::int32_t textStart = 0;
        const QString path = dir.filePath(QStringLiteral("other.qdx"));
        WriteFile(path, Fnc_PutRetData(TestRecord(n), textStart));
        importFrom(path);
    }
    QString archivePath() const { return dir.filePath(QStringLiteral("bfile.qdt")); }

    // The order of these members matters: state takes the path of dir, so dir comes first, and
    // destruction in reverse removes the directory last.
    QTemporaryDir dir;
    ProgramStateGuard state{dir.path()};
    RecordingPlatform platform;
};

}  // namespace fixture
