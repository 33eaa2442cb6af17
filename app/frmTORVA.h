#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "biography/FieldSearch.h"
#include "biography/editor/EditorSession.h"

class NameListModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
struct Notice;

// The editor window: the name list, the three boxes of the selected record and the buttons, a
// face of the run's editor session (TheSession). Every handler stores its own name in gProcName
// first, reads its controls, hands the session the action and shows what it answers; failures
// pass. Ctrl+Z and Ctrl+Y walk the session's history; the caption carries the modified mark
// while the archive differs from what was last saved.
class frmTORVA : public QWidget {
    Q_OBJECT

public:
    explicit frmTORVA(QWidget* parent = nullptr);
    ~frmTORVA() override;

    // Fills the name list from gRetBlocks and selects line 0.
    void Sub_AddLstName();
    // Shows the selected record in the three boxes.
    void GSub_OutDetail();
    // Appends a block of 50 new records with their lines and selects the last line.
    void GSub_AddDetail();
    // Removes the last block with its lines and selects the line that is then last.
    void GSub_DeleteDetail();

    void Form_Load();
    // Whether the window may close: at once without unsaved edits; with them, after the question
    // 未保存の変更 (はい saves and closes only when the save succeeded, いいえ closes without
    // saving, キャンセル and Escape stay).
    bool Form_QueryUnload();
    void Form_Unload();
    // The undo and redo keys, whichever control has the focus.
    void Form_Undo();
    void Form_Redo();
    void lstName_Click();
    void lstName_DblClick();
    void txtRetData_Change(int index);
    void txtRetText_Change();
    void txtSearch_KeyPress(int keyAscii);
    void btnSearch_Click();
    // Ctrl+F: the search box, its text selected. F3 and Shift+F3: the next or previous match of
    // the last search. Ctrl+Shift+F, or the search box's menu: the search of every field.
    void Form_Find();
    void Form_FindAgain(bool forward);
    void mnuFindEveryField_Click();
    void btnRegist_Click();
    void btnDelete_Click();
    void btnImport_Click();
    void btnExport_Click();
    void btnSave_Click();
    void btnExit_Click();
    // The tables of the list's context menu and their keys: every record written beside the
    // archive as bfile.csv, bfile.tsv or bfile.json ("csv", "tsv", "json"), and a table chosen
    // with the file-open dialog taken back as one step of the history.
    void mnuExportTable_Click(const QString& format);
    void mnuImportTable_Click();
    // A table file dropped on the window, taken back as the context menu takes one.
    void Form_DragDrop(const QString& path);

    int lineCount() const;
    QString line(int row) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Every control says what it does and its keys.
    void setToolTips();
    void connectSearch();
    void findName(bool forward);
    void findInEveryField(bool forward);
    // Selects the record of a place found in every field, and the text found in its box.
    void showPlaceFound(const FieldPlace& place);
    // The search box shows, until its text changes, that nothing holds it.
    void showFound(bool found);
    // The room left in the selected record's block, in the caption of the biography's frame.
    void showRoom();
    void buildControls();
    void setTabOrder();
    void connectHandlers();
    void connectHistory();
    void connectTables();
    bool overTextBox(const QDropEvent* event) const;
    void importTable(const QString& path);
    void importRecord(const QString& path);
    // A dropped archive: opened once the edits not saved may go (mayDropEdits); one that cannot
    // be opened is told and the archive open stays.
    void openArchive(const QString& path);
    // Asks the session's question before the edits not saved would go: はい saves and gives
    // whether the save succeeded, いいえ gives true, キャンセル and Escape false.
    bool mayDropEdits(Leaving leaving);
    // 保存, with its notice; whether the archive was written.
    bool saveArchive();
    void selectLine(int row);
    int selectedLine() const;
    // After the session changed the archive: the list with the session's lines (with everyLine,
    // every line redrawn), its selected line selected and shown, and the modified mark.
    void showSession(bool everyLine = false);

    NameListModel* names_;
    std::vector<QObject*> boxRouting_;
    QLineEdit* txtSearch;
    QPushButton* btnSearch;
    QPushButton* btnImport;
    QPushButton* btnExport;
    QListView* lstName;
    QGroupBox* frmRetData;
    std::array<QLabel*, 2> lblRetData;
    std::array<QLineEdit*, 2> txtRetData;
    QGroupBox* frmRetText;
    QLabel* lblRetText;
    QPlainTextEdit* txtRetText;
    QPushButton* btnRegist;
    QPushButton* btnDelete;
    QPushButton* btnSave;
    QPushButton* btnExit;
    // Whether F3 goes on with the search of every field, else of the names.
    bool searchesEveryField_ = false;
};
