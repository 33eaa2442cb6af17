#pragma once

#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "app/EditSteps.h"

class NameListModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QUndoStack;

// The editor window: the name list, the three boxes of the selected record and the buttons.
// Every handler stores its own name in gProcName first and lets failures pass. Every change of
// the archive is a step of the window's one history, which Ctrl+Z and Ctrl+Y walk; the caption
// carries the modified mark while the archive differs from what was last saved.
class frmTORVA : public QWidget, private EditedArchive {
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
    void btnRegist_Click();
    void btnDelete_Click();
    void btnImport_Click();
    void btnExport_Click();
    void btnSave_Click();
    void btnExit_Click();

    int lineCount() const;
    QString line(int row) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void setTabOrder();
    void connectHandlers();
    void connectHistory();
    void selectLine(int row);
    int selectedLine() const;
    // The archive is as saved: the modified mark goes until the next change, or until undo or
    // redo leave this state.
    void markSaved();
    // The new name for the selected record from the rename box; nullopt when it is cancelled,
    // blank or the name as it is. A refused name opens the box again with the name as typed.
    std::optional<QString> askNewName();
    // Stores the text typed in a box into the selected record's field, as a step of the history.
    void storeTyped(int box, TypingStep::Field field, const QString& text);

    RetRecord& record(int row) override;
    void showChanged(int row) override;
    void appendBlock(RetBlock block) override;
    RetBlock removeLastBlock() override;

    NameListModel* names_;
    QUndoStack* history_;
    std::vector<QObject*> boxRouting_;
    // The box whose typing goes on without a move of its caret; -1 when none.
    int typingBox_ = -1;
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
};
