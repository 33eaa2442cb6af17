#include "app/frmTORVA.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QUndoStack>
#include <limits>

#include "app/BiographyBox.h"
#include "app/BoxHistory.h"
#include "app/CutLineToolTip.h"
#include "app/EditSteps.h"
#include "app/EditorFonts.h"
#include "app/HandlerDispatch.h"
#include "app/ManualWindow.h"
#include "app/NameListModel.h"
#include "app/PastedText.h"
#include "app/Shutdown.h"
#include "app/StorableInput.h"
#include "app/TextFit.h"
#include "app/Twips.h"
#include "app/WindowIcon.h"
#include "biography/EditorMessages.h"
#include "biography/desktop/Archive.h"
#include "biography/desktop/ArchiveRun.h"
#include "biography/desktop/Exchange.h"
#include "biography/desktop/ModTorva.h"
#include "biography/desktop/UnstorableText.h"
#include "common/BlankText.h"
#include "common/ProcName.h"
#include "common/desktop/CommonDialog.h"
#include "common/desktop/InputBox.h"
#include "common/desktop/MessageBox.h"
#include "common/desktop/QtText.h"

namespace {
constexpr int kClientWidthTwips = 7215;
constexpr int kClientHeightTwips = 4500;
constexpr int kEnterKey = 13;
constexpr int kFrameMarginTwips = 180;  // between a frame's edge and its labels
constexpr int kBiographyBox = 2;  // the typing steps' number of the box after txtRetData 0 and 1

// Texts that their boxes show whole, whatever the font: a birth year of four digits, a full-width
// tilde and four digits, and a reading of eight half-width kana.
const QString kBirthYearSample = QStringLiteral("0000～0000");
const QString kReadingSample = QStringLiteral("ﾊﾝｶｸｶﾀｶﾅ");

QPushButton* MakeButton(const char* name, const char* caption, QWidget* parent) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromUtf8(name));
    return button;
}

QLabel* MakeLabel(const char* name, const char* caption, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setObjectName(QString::fromUtf8(name));
    return label;
}

// The label names the box it stands beside, for assistive technology as well.
void LabelBox(QLabel* label, QWidget* box) {
    label->setBuddy(box);
    box->setAccessibleName(label->text());
}

// A caption wider than its label is narrowed to fit rather than cut off.
void NarrowCaptionToFit(QLabel* label) {
    NarrowFontToFit(label, label->text(), label->width());
}

bool IsRenameKey(int key) {
    return key == Qt::Key_F2 || key == Qt::Key_Return || key == Qt::Key_Enter;
}

QLineEdit* MakeLineEdit(const char* name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromUtf8(name));
    // The default limit of 32767 characters would cut a long field when it is shown.
    box->setMaxLength(std::numeric_limits<int>::max());
    ShowFromStartWhenUnfocused(box);
    PasteOnlyText(box);
    return box;
}
}  // namespace

frmTORVA::frmTORVA(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      names_(new NameListModel(gRetBlocks, this)),
      history_(new QUndoStack(this)) {
    setObjectName(QStringLiteral("frmTORVA"));
    setWindowTitle(QStringLiteral("Varnel Tessaro with Quorrin 列伝エディタ[*]"));
    setWindowIcon(TorvaWindowIcon());
    setFont(EditorFont());
    buildControls();
    setTabOrder();
    connectHandlers();
    txtSearch->setFocus();
    Form_Load();
}

frmTORVA::~frmTORVA() {
    // The controls outlive this object's own part; their signals while they are torn down (the
    // list losing its model, the biography box its document) must not reach the handlers.
    for (QObject* sender :
         std::initializer_list<QObject*>{lstName->selectionModel(), lstName, txtRetText,
                                         txtRetData[0], txtRetData[1], history_}) {
        sender->disconnect(this);
    }
    // Nor may a box's events on its way out (losing the focus) reach the history.
    qDeleteAll(boxRouting_);
}

void frmTORVA::buildControls() {
    const qreal dpi = logicalDpiX();
    auto place = [dpi](QWidget* control, int left, int top, int width, int height) {
        control->setGeometry(TwipsRect(left, top, width, height, dpi));
    };
    setFixedSize(TwipsToPixels(kClientWidthTwips, dpi), TwipsToPixels(kClientHeightTwips, dpi));

    txtSearch = MakeLineEdit("txtSearch", this);
    place(txtSearch, 150, 150, 1515, 315);
    txtSearch->setAccessibleName(QStringLiteral("検索する名前"));
    btnSearch = MakeButton("btnSearch", "検索", this);
    place(btnSearch, 1650, 150, 615, 315);
    btnImport = MakeButton("btnImport", "取込", this);
    place(btnImport, 2400, 150, 915, 315);
    btnExport = MakeButton("btnExport", "出力", this);
    place(btnExport, 3315, 150, 915, 315);

    lstName = new QListView(this);
    lstName->setObjectName(QStringLiteral("lstName"));
    lstName->setModel(names_);
    lstName->setUniformItemSizes(true);
    lstName->setSelectionMode(QAbstractItemView::SingleSelection);
    lstName->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstName->setItemDelegate(new CutLineToolTip(lstName));
    place(lstName, 150, 600, 2115, 3300);
    lstName->setAccessibleName(QStringLiteral("武将"));

    frmRetData = new QGroupBox(QStringLiteral("データ"), this);
    frmRetData->setObjectName(QStringLiteral("frmRetData"));
    place(frmRetData, 2400, 600, 4665, 1065);
    lblRetData[0] = MakeLabel("lblRetData0", "ふりがな", frmRetData);
    place(lblRetData[0], 180, 345, 585, 165);
    NarrowCaptionToFit(lblRetData[0]);
    txtRetData[0] = MakeLineEdit("txtRetData0", frmRetData);
    RefuseUnstorableInput(txtRetData[0]);
    place(txtRetData[0], 900, 300, 2205, 270);
    LabelBox(lblRetData[0], txtRetData[0]);
    FitLineEditToSample(txtRetData[0], kReadingSample);
    lblRetData[1] = MakeLabel("lblRetData1", "生年", frmRetData);
    place(lblRetData[1], 180, 705, 450, 165);
    NarrowCaptionToFit(lblRetData[1]);
    txtRetData[1] = MakeLineEdit("txtRetData1", frmRetData);
    RefuseUnstorableInput(txtRetData[1]);
    place(txtRetData[1], 900, 660, 1005, 270);
    LabelBox(lblRetData[1], txtRetData[1]);
    FitLineEditToSample(txtRetData[1], kBirthYearSample);
    // A longer year, written in full-width digits for instance, widens the box inside its frame.
    GrowToShowText(txtRetData[1], TwipsToPixels(4665 - kFrameMarginTwips, dpi));
    // The birth year is typed without an input method.
    txtRetData[1]->setAttribute(Qt::WA_InputMethodEnabled, false);
    txtRetData[1]->setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhNoPredictiveText);

    frmRetText = new QGroupBox(QStringLiteral("テキスト"), this);
    frmRetText->setObjectName(QStringLiteral("frmRetText"));
    place(frmRetText, 2400, 1800, 4665, 2115);
    lblRetText = MakeLabel("lblRetText", "列伝", frmRetText);
    place(lblRetText, 150, 345, 450, 165);
    NarrowCaptionToFit(lblRetText);
    txtRetText = new StorableTextEdit(frmRetText);
    txtRetText->setObjectName(QStringLiteral("txtRetText"));
    txtRetText->setFont(BiographyFont());
    txtRetText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtRetText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtRetText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtRetText->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    txtRetText->setTabChangesFocus(true);
    // Its changes are steps of the window's history; the box keeps none of its own.
    txtRetText->setUndoRedoEnabled(false);
    txtRetText->setInputMethodHints(Qt::ImhMultiLine);
    place(txtRetText, 900, 300, 3615, 1665);
    LabelBox(lblRetText, txtRetText);

    btnRegist = MakeButton("btnRegist", "登録", this);
    place(btnRegist, 300, 4020, 915, 315);
    btnDelete = MakeButton("btnDelete", "削除", this);
    place(btnDelete, 1200, 4020, 915, 315);
    btnRegist->setToolTip(QStringLiteral("末尾に 50 人分のブロックを追加します。"));
    btnDelete->setToolTip(QStringLiteral("末尾の 50 人分のブロックを削除します。"));
    btnSave = MakeButton("btnSave", "保存", this);
    place(btnSave, 4500, 4020, 1215, 315);
    btnExit = MakeButton("btnExit", "終了", this);
    place(btnExit, 5850, 4020, 1215, 315);
}

void frmTORVA::setTabOrder() {
    const std::array<QWidget*, 12> order{txtSearch,     btnSearch,  lstName,   btnRegist,
                                         btnDelete,     btnImport,  btnExport, txtRetData[0],
                                         txtRetData[1], txtRetText, btnSave,   btnExit};
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void frmTORVA::connectHandlers() {
    auto on = [this](auto* sender, auto signal, void (frmTORVA::*handler)()) {
        connect(sender, signal, this, [this, handler] { RunHandler([&] { (this->*handler)(); }); });
    };
    on(lstName->selectionModel(), &QItemSelectionModel::currentChanged, &frmTORVA::lstName_Click);
    on(lstName, &QAbstractItemView::doubleClicked, &frmTORVA::lstName_DblClick);
    on(txtRetText, &QPlainTextEdit::textChanged, &frmTORVA::txtRetText_Change);
    on(btnSearch, &QPushButton::clicked, &frmTORVA::btnSearch_Click);
    on(btnImport, &QPushButton::clicked, &frmTORVA::btnImport_Click);
    on(btnExport, &QPushButton::clicked, &frmTORVA::btnExport_Click);
    on(btnRegist, &QPushButton::clicked, &frmTORVA::btnRegist_Click);
    on(btnDelete, &QPushButton::clicked, &frmTORVA::btnDelete_Click);
    on(btnSave, &QPushButton::clicked, &frmTORVA::btnSave_Click);
    on(btnExit, &QPushButton::clicked, &frmTORVA::btnExit_Click);
    for (int index = 0; index < 2; ++index) {
        connect(txtRetData[static_cast<std::size_t>(index)], &QLineEdit::textChanged, this,
                [this, index] { RunHandler([&] { txtRetData_Change(index); }); });
    }
    txtSearch->installEventFilter(this);
    lstName->installEventFilter(this);
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, btnSave,
            &QPushButton::click);
    connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this,
            [this] { ShowManual(this); });
    connectHistory();
    // A single-selection list box always shows its line selected; Qt's list would let Ctrl with
    // a click or Space take the selection away from the current line.
    connect(lstName->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        QItemSelectionModel* selection = lstName->selectionModel();
        const QModelIndex current = selection->currentIndex();
        if (current.isValid() && !selection->isSelected(current))
            selection->select(current, QItemSelectionModel::Select);
    });
}

void frmTORVA::connectHistory() {
    connect(history_, &QUndoStack::cleanChanged, this,
            [this](bool clean) { setWindowModified(!clean); });
    const BoxHistory routed{[this] { RunHandler([this] { Form_Undo(); }); },
                            [this] { RunHandler([this] { Form_Redo(); }); },
                            [this] { return history_->canUndo(); },
                            [this] { return history_->canRedo(); }, [this] { typingBox_ = -1; }};
    for (QWidget* box :
         std::initializer_list<QWidget*>{txtSearch, txtRetData[0], txtRetData[1], txtRetText}) {
        boxRouting_.push_back(RouteBoxHistory(box, routed));
    }
    auto* undo = new QShortcut(this);
    undo->setKeys(UndoKeys());
    connect(undo, &QShortcut::activated, this, routed.undo);
    auto* redo = new QShortcut(this);
    redo->setKeys(RedoKeys());
    connect(redo, &QShortcut::activated, this, routed.redo);
}

bool frmTORVA::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtSearch && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (!typed.isEmpty()) RunHandler([&] { txtSearch_KeyPress(typed.at(0).unicode()); });
    }
    // F2 and Enter on the list rename, as a double click does.
    if (watched == lstName && event->type() == QEvent::KeyPress &&
        IsRenameKey(static_cast<QKeyEvent*>(event)->key())) {
        RunHandler([this] { lstName_DblClick(); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmTORVA::closeEvent(QCloseEvent* event) {
    RunHandler([this] { Form_Unload(); });
    event->accept();
}

int frmTORVA::lineCount() const {
    return names_->rowCount();
}

QString frmTORVA::line(int row) const {
    return names_->index(row).data().toString();
}

void frmTORVA::markSaved() {
    history_->setClean();
}

RetRecord& frmTORVA::record(int row) {
    return names_->record(row);
}

void frmTORVA::showChanged(int row) {
    names_->recordChanged(row);
    if (selectedLine() == row) {
        lstName_Click();
    } else {
        selectLine(row);
    }
}

void frmTORVA::appendBlock(RetBlock block) {
    names_->appendBlock(std::move(block));
    selectLine(lineCount() - 1);
}

RetBlock frmTORVA::removeLastBlock() {
    // The line that will be last is selected while the block still exists, then the block's lines
    // go in one step: the same end as removing them one at a time, without showing 50 records.
    selectLine(lineCount() - 1 - kSlotsPerBlock);
    return names_->takeLastBlock();
}

void frmTORVA::storeTyped(int box, TypingStep::Field field, const QString& text) {
    RecordText& stored = SelectedRecord().*field;
    if (stored.text() == ViewOf(text)) return;
    RecordText before = stored;
    if (!stored.setText(ViewOf(text))) return;
    const bool continues = typingBox_ == box;
    typingBox_ = box;
    history_->push(new TypingStep(*this, box, gCurIndex, field, std::move(before), continues));
}

int frmTORVA::selectedLine() const {
    return lstName->currentIndex().row();
}

void frmTORVA::selectLine(int row) {
    const QModelIndex index = names_->index(row);
    lstName->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    lstName->scrollTo(index);
}

void frmTORVA::Sub_AddLstName() {
    gProcName = "Sub_AddLstName";
    names_->reload();
    history_->clear();
    selectLine(0);
}

void frmTORVA::GSub_OutDetail() {
    gProcName = "GSub_OutDetail";
    txtRetData[0]->setText(ToQString(SelectedRecord().Furigana.text()));
    txtRetData[1]->setText(ToQString(SelectedRecord().BirthYear.text()));
    // A shown record reads from its first character, not scrolled to its end.
    for (QLineEdit* box : txtRetData) box->setCursorPosition(0);
    txtRetText->setPlainText(BiographyForBox(ToQString(SelectedRecord().Text.text())));
}

void frmTORVA::GSub_AddDetail() {
    gProcName = "GSub_AddDetail";
    appendBlock(NewRegisteredBlock());
    history_->push(new BlockStep(*this, BlockStep::Kind::Registered));
}

void frmTORVA::GSub_DeleteDetail() {
    gProcName = "GSub_DeleteDetail";
    RetBlock removed = removeLastBlock();
    history_->push(new BlockStep(*this, BlockStep::Kind::Removed, std::move(removed)));
}

void frmTORVA::Form_Load() {
    gProcName = "Form_Load";
}

void frmTORVA::Form_Unload() {
    gProcName = "Form_Unload";
    GSub_End();
}

void frmTORVA::Form_Undo() {
    gProcName = "Form_Undo";
    typingBox_ = -1;
    history_->undo();
}

void frmTORVA::Form_Redo() {
    gProcName = "Form_Redo";
    typingBox_ = -1;
    history_->redo();
}

void frmTORVA::lstName_Click() {
    gProcName = "lstName_Click";
    const int row = selectedLine();
    if (row < 0) return;
    SelectIndex(row);
    GSub_OutDetail();
}

void frmTORVA::lstName_DblClick() {
    gProcName = "lstName_DblClick";
    const std::optional<QString> answer = askNewName();
    if (!answer) return;
    RetRecord before = SelectedRecord();
    if (!SelectedRecord().Name.setText(ViewOf(*answer))) return;
    names_->recordChanged(gCurIndex);
    history_->push(new RecordStep(*this, gCurIndex, std::move(before)));
}

std::optional<QString> frmTORVA::askNewName() {
    const QString current = ToQString(SelectedRecord().Name.text());
    QString offered = current;
    for (;;) {
        const std::optional<QString> answer =
            ShowInputBox(QStringLiteral("武将の名前を入力してください。"),
                         QStringLiteral("武将名変更"), offered);
        if (!answer || IsBlank(ViewOf(*answer)) || *answer == current) return std::nullopt;
        if (!RefuseName(*answer)) return answer;
        offered = *answer;
    }
}

void frmTORVA::txtRetData_Change(int index) {
    gProcName = "txtRetData_Change";
    if (index != 0 && index != 1) return;
    storeTyped(index, index == 0 ? &RetRecord::Furigana : &RetRecord::BirthYear,
               txtRetData[static_cast<std::size_t>(index)]->text());
}

void frmTORVA::txtRetText_Change() {
    gProcName = "txtRetText_Change";
    storeTyped(kBiographyBox, &RetRecord::Text,
               BiographyFromBox(txtRetText->document()->toRawText()));
}

void frmTORVA::txtSearch_KeyPress(int keyAscii) {
    gProcName = "txtSearch_KeyPress";
    if (keyAscii == kEnterKey) btnSearch_Click();
}

void frmTORVA::btnSearch_Click() {
    gProcName = "btnSearch_Click";
    const QString text = txtSearch->text();
    if (text.isEmpty()) return;
    const int found = names_->findNextName(selectedLine(), text);
    if (found >= 0) selectLine(found);
}

void frmTORVA::btnRegist_Click() {
    gProcName = "btnRegist_Click";
    if (lineCount() < kMostLinesToRegister) {
        GSub_AddDetail();
    } else {
        GFnc_ShowMessage(ToQString(kCannotRegisterMore), kIconExclamation,
                         ToQString(kProcessErrorTitle));
    }
}

void frmTORVA::btnDelete_Click() {
    gProcName = "btnDelete_Click";
    if (lineCount() > kFewestLinesToDelete) {
        GSub_DeleteDetail();
    } else {
        GFnc_ShowMessage(ToQString(kCannotDeleteMore), kIconExclamation,
                         ToQString(kProcessErrorTitle));
    }
}

void frmTORVA::btnImport_Click() {
    gProcName = "btnImport_Click";
    QString path;
    if (!GFnc_LoadCommonDialog(path, QStringLiteral("Tessaro武将列伝ファイル (*.qdx)|*.qdx")))
        return;
    RetRecord before = SelectedRecord();
    if (!GSub_ImportDetail(path)) return;
    showChanged(gCurIndex);
    if (!(SelectedRecord() == before))
        history_->push(new RecordStep(*this, gCurIndex, std::move(before)));
    GFnc_ShowMessage(ToQString(kRecordImported), kIconInformation, ToQString(kDoneTitle));
}

void frmTORVA::btnExport_Click() {
    gProcName = "btnExport_Click";
    GSub_ExportDetail();
    GFnc_ShowMessage(ToQString(kRecordExported), kIconInformation, ToQString(kDoneTitle));
}

void frmTORVA::btnSave_Click() {
    gProcName = "btnSave_Click";
    if (SaveArchiveOfRun()) {
        markSaved();
        GFnc_ShowMessage(ToQString(kSaveDone), kIconInformation, ToQString(kDoneTitle));
    }
}

void frmTORVA::btnExit_Click() {
    gProcName = "btnExit_Click";
    close();
}
