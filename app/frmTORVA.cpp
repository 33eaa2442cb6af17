/*
 * Builds the main window of a biography editor and turns its buttons, keys, menus and file drops
 * into calls on the session that TheSession() returns. The current line of the list decides which
 * record the boxes show: a change of line selects that record in the session, and GSub_OutDetail
 * then copies its texts into the boxes. Text goes the other way through the boxes' change signals,
 * which hand it to the session's type(); a refusal is shown and the boxes are filled again from
 * the session. Code that changes records outside the boxes calls showSession or recordChanged
 * afterwards, so that list, boxes and modified mark follow the session. The controls must exist
 * before tool tips, tab order and connections are set up.
 */
#include "app/frmTORVA.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <functional>
#include <limits>

#include "app/BoxHistory.h"
#include "app/CutLineToolTip.h"
#include "app/EditorFonts.h"
#include "app/HandlerDispatch.h"
#include "app/ManualWindow.h"
#include "app/NameListModel.h"
#include "app/PastedText.h"
#include "app/SearchBoxMenu.h"
#include "app/Shutdown.h"
#include "app/StorableInput.h"
#include "app/TextFit.h"
#include "app/Twips.h"
#include "app/WindowIcon.h"
#include "biography/desktop/Archive.h"
#include "biography/desktop/ArchiveRun.h"
#include "biography/desktop/Exchange.h"
#include "biography/desktop/ModTorva.h"
#include "biography/desktop/TableExchange.h"
#include "common/ProcName.h"
#include "common/desktop/CommonDialog.h"
#include "common/desktop/FileIo.h"
#include "common/desktop/InputBox.h"
#include "common/desktop/MessageBox.h"
#include "common/desktop/QtText.h"
#include "common/desktop/RunArchive.h"

namespace {
// Positions and sizes here are in twips, 1440 to the inch, so at 96 dpi 15 twips make one pixel.
constexpr int kClientWidthTwips = 7215;
constexpr int kClientHeightTwips = 4500;
// The character a Return key press carries as its text, compared with typed text and not with a
// Qt::Key code.
constexpr int kEnterKey = 13;
// It also bounds the growth of the birth-year box. At 96 dpi its frame is 4665 / 15 = 311 pixels
// wide and the margin 12, so the box, which starts at 60, may reach 299: from 67 pixels up to 239.
constexpr int kFrameMarginTwips = 180;  // between a frame's edge and its labels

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
    // The accessible name is taken from the label's text at this moment; a caption changed later
    // would not reach it.
    label->setBuddy(box);
    box->setAccessibleName(label->text());
}

// A caption wider than its label is narrowed to fit rather than cut off.
void NarrowCaptionToFit(QLabel* label) {
    // The label's width is read now, so the label must have its final geometry and font before
    // this is called.
    NarrowFontToFit(label, label->text(), label->width());
}

// The window's caption with its modified mark, and the archive's path when it is not the default
// bfile.qdt beside the executable.
QString Caption() {
    QString caption = QStringLiteral("Varnel Tessaro with Quorrin 列伝エディタ");
    if (!RunArchiveIsDefault())
        caption += QStringLiteral(" - ") + QDir::toNativeSeparators(RunArchivePath());
    // Qt replaces [*] with the platform's modified mark while setWindowModified(true) holds, and
    // hides it otherwise.
    return caption + QStringLiteral("[*]");
}

// Shared by the window's shortcut and the entry in the search box's menu, so the two cannot drift
// apart.
const QKeySequence kFindEveryFieldKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_F);

const QString kSearchToolTip = QStringLiteral(
    "探す文字を入力します。Enter、「検索」または F3 で次の武将名、Shift+F3 で前の武将名を探します。"
    "Ctrl+Shift+F（右クリックのメニューにもあります）でふりがな・生年・列伝も探します。"
    "Ctrl+F でここへ移ります。");

// The search box tinted while its text is found nowhere.
QPalette NotFoundPalette(QPalette palette) {
    palette.setColor(QPalette::Base, QColor(255, 214, 214));
    return palette;
}

// Key_Return is the main Enter key, Key_Enter the one on the numeric keypad.
bool IsRenameKey(int key) {
    return key == Qt::Key_F2 || key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Serves the search box as well as the two record boxes. The check for code page 932 is not made
// here; buildControls adds it to the record boxes, so a search text may hold any character.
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

// The order matters. The list model exists before buildControls hands it to the list, and the
// window's font is set before the controls are made, because captions and samples are measured in
// the font they inherit from it.
frmTORVA::frmTORVA(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      names_(new NameListModel(TheSession(), this)) {
    setObjectName(QStringLiteral("frmTORVA"));
    setWindowTitle(Caption());
    setWindowIcon(TorvaWindowIcon());
    setFont(EditorFont());
    buildControls();
    setToolTips();
    setTabOrder();
    connectHandlers();
    txtSearch->setFocus();
    Form_Load();
}

frmTORVA::~frmTORVA() {
    // The controls outlive this object's own part; their signals while they are torn down (the
    // list losing its model, the biography box its document) must not reach the handlers.
    for (QObject* sender : std::initializer_list<QObject*>{
             lstName->selectionModel(), lstName, txtRetText, txtRetData[0], txtRetData[1]}) {
        // Cuts the connections whose receiver or context object is this window, which includes the
        // lambdas made in connectHandlers. The sender's other connections stay.
        sender->disconnect(this);
    }
    // Nor may a box's events on its way out (losing the focus) reach the history.
    qDeleteAll(boxRouting_);
}

// Controls inside a group box are placed relative to that box, the others relative to the window.
// Each control is placed before its font is fitted, since the fitting measures the width it has by
// then.
void frmTORVA::buildControls() {
    const qreal dpi = logicalDpiX();
    auto place = [dpi](QWidget* control, int left, int top, int width, int height) {
        control->setGeometry(TwipsRect(left, top, width, height, dpi));
    };
    // 481 × 300 pixels at 96 dpi. The fixed size keeps the layout valid, as the positions are
    // worked out once and no layout manager moves the controls.
    setFixedSize(TwipsToPixels(kClientWidthTwips, dpi), TwipsToPixels(kClientHeightTwips, dpi));

    txtSearch = MakeLineEdit("txtSearch", this);
    place(txtSearch, 150, 150, 1515, 315);
    txtSearch->setAccessibleName(QStringLiteral("検索する名前"));
    btnSearch = MakeButton("btnSearch", "検索", this);
    // The search box ends at 150 + 1515 = 1665, so the button overlaps it by 15 twips, one pixel
    // at 96 dpi.
    place(btnSearch, 1650, 150, 615, 315);
    btnImport = MakeButton("btnImport", "取込", this);
    place(btnImport, 2400, 150, 915, 315);
    btnExport = MakeButton("btnExport", "出力", this);
    place(btnExport, 3315, 150, 915, 315);

    lstName = new QListView(this);
    lstName->setObjectName(QStringLiteral("lstName"));
    lstName->setModel(names_);
    // Lets the view measure one line and take its height for the rest, which holds only while the
    // lines are equally high.
    lstName->setUniformItemSizes(true);
    lstName->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list has no editing in place; renaming goes through the input box in lstName_DblClick.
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
    GrowToShowText(txtRetData[1], frmRetData->width() - TwipsToPixels(kFrameMarginTwips, dpi));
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
    // Tab leaves the box for the next control in the tab order instead of typing a tab character.
    txtRetText->setTabChangesFocus(true);
    // Its changes are steps of the session's history; the box keeps none of its own.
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

void frmTORVA::setToolTips() {
    const QString history = QStringLiteral("Ctrl+Z で元に戻し、Ctrl+Y でやり直します。");
    // showFound replaces this tip while a search has no match and puts it back from the same
    // constant.
    txtSearch->setToolTip(kSearchToolTip);
    btnSearch->setToolTip(
        QStringLiteral("入力した文字を含む武将名を、選択中の行の次から探します（Enter、F3）。"));
    btnImport->setToolTip(QStringLiteral(".qdx ファイルを選び、選択中の武将に上書きします。"));
    btnExport->setToolTip(
        QStringLiteral("選択中の武将を、武将名をファイル名にした .qdx ファイルに出力します。"));
    lstName->setToolTip(QStringLiteral(
        "武将の一覧です。ダブルクリック、F2 または Enter で武将名を変更します。"
        "右クリックで表の書き出し（Ctrl+Shift+C、T、J）と取り込み（Ctrl+Shift+I）。F1 で手引き。"));
    txtRetData[0]->setToolTip(QStringLiteral("ふりがなを半角カタカナで入力します。") + history);
    txtRetData[1]->setToolTip(QStringLiteral("生年を入力します。") + history);
    txtRetText->setToolTip(QStringLiteral("列伝を入力します。Enter で改行します。") + history);
    btnSave->setToolTip(QStringLiteral("アーカイブを保存します（Ctrl+S）。"));
    btnExit->setToolTip(QStringLiteral("エディターを終了します。"));
}

void frmTORVA::setTabOrder() {
    const std::array<QWidget*, 12> order{txtSearch,     btnSearch,  lstName,   btnRegist,
                                         btnDelete,     btnImport,  btnExport, txtRetData[0],
                                         txtRetData[1], txtRetText, btnSave,   btnExit};
    // setTabOrder links two widgets at a time, so the 12 entries take 11 calls, each starting from
    // the widget where the last one ended: txtSearch to btnSearch, btnSearch to lstName and so on.
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void frmTORVA::connectHandlers() {
    // The lambda takes no arguments, so signals that carry some, such as clicked(bool), fit
    // handlers that have none. With the window as context object, a connection ends when the
    // window is destroyed.
    auto on = [this](auto* sender, auto signal, void (frmTORVA::*handler)()) {
        connect(sender, signal, this, [this, handler] { RunHandler([&] { (this->*handler)(); }); });
    };
    // Must follow setModel, which gives the list a new selection model; a connection made earlier
    // would stay with the old one. The signal comes for a move by keyboard or by selectLine as
    // well as for a click, but not when the line stays the same.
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
    // textChanged is emitted for setText as well as for typing, so filling the boxes with another
    // record runs this handler too.
    for (int index = 0; index < 2; ++index) {
        connect(txtRetData[static_cast<std::size_t>(index)], &QLineEdit::textChanged, this,
                [this, index] { RunHandler([&] { txtRetData_Change(index); }); });
    }
    txtSearch->installEventFilter(this);
    lstName->installEventFilter(this);
    // Clicks the button instead of calling saveArchive, so that the keys and the button take one
    // path through btnSave_Click.
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, btnSave,
            &QPushButton::click);
    connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this,
            [this] { ShowManual(this); });
    connectHistory();
    connectTables();
    connectSearch();
    // A single-selection list box always shows its line selected; Qt's list would let Ctrl with
    // a click or Space take the selection away from the current line.
    connect(lstName->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        QItemSelectionModel* selection = lstName->selectionModel();
        const QModelIndex current = selection->currentIndex();
        // Selecting the line emits selectionChanged once more; the second time the line is already
        // selected, which ends the recursion.
        if (current.isValid() && !selection->isSelected(current))
            selection->select(current, QItemSelectionModel::Select);
    });
}

void frmTORVA::connectTables() {
    struct TableAction {
        const char* name;
        const char* caption;
        QKeySequence keys;
        std::function<void()> handler;
    };
    const std::array<TableAction, 4> actions{{
        {"mnuExportCsv", "表を書き出す (CSV)", QKeySequence(QStringLiteral("Ctrl+Shift+C")),
         [this] { mnuExportTable_Click(QStringLiteral("csv")); }},
        {"mnuExportTsv", "表を書き出す (TSV)", QKeySequence(QStringLiteral("Ctrl+Shift+T")),
         [this] { mnuExportTable_Click(QStringLiteral("tsv")); }},
        {"mnuExportJson", "表を書き出す (JSON)", QKeySequence(QStringLiteral("Ctrl+Shift+J")),
         [this] { mnuExportTable_Click(QStringLiteral("json")); }},
        {"mnuImportTable", "表を取り込む...", QKeySequence(QStringLiteral("Ctrl+Shift+I")),
         [this] { mnuImportTable_Click(); }},
    }};
    // With this policy Qt builds the context menu from the actions added to the list, in the order
    // of the array.
    lstName->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const TableAction& table : actions) {
        auto* action = new QAction(QString::fromUtf8(table.caption), lstName);
        action->setObjectName(QString::fromUtf8(table.name));
        action->setShortcut(table.keys);
        // The keys work wherever the focus is in the window, not only on the list.
        action->setShortcutContext(Qt::WindowShortcut);
        // The handler is copied into the lambda because the array of actions is gone once this
        // method returns.
        connect(action, &QAction::triggered, this,
                [handler = table.handler] { RunHandler(handler); });
        lstName->addAction(action);
    }
    // Without this the window would get no drag or drop events, and dropEvent would never run.
    setAcceptDrops(true);
}

void frmTORVA::connectSearch() {
    auto onKeys = [this](QKeySequence keys, std::function<void()> handler) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
                [handler = std::move(handler)] { RunHandler(handler); });
    };
    onKeys(QKeySequence::Find, [this] { Form_Find(); });
    onKeys(QKeySequence(Qt::Key_F3), [this] { Form_FindAgain(true); });
    onKeys(QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { Form_FindAgain(false); });
    onKeys(kFindEveryFieldKeys, [this] { mnuFindEveryField_Click(); });
    AddContextMenuEntry(txtSearch, QStringLiteral("すべての欄を検索"), kFindEveryFieldKeys,
                        [this] { RunHandler([this] { mnuFindEveryField_Click(); }); });
    // A miss belongs to the text that was searched for, so a change of the text takes back the
    // tint and the tip.
    connect(txtSearch, &QLineEdit::textChanged, this, [this] { showFound(true); });
}

void frmTORVA::showFound(bool found) {
    // An empty palette drops the box's own colours, so it follows the window's palette again.
    txtSearch->setPalette(found ? QPalette() : NotFoundPalette(txtSearch->palette()));
    txtSearch->setToolTip(found ? kSearchToolTip : QStringLiteral("見つかりません"));
}

void frmTORVA::showPlaceFound(const FieldPlace& place) {
    // The line comes first: moving to another record refills the boxes, and that would drop a
    // selection made before it.
    selectLine(place.row);
    const auto start = static_cast<int>(place.start);
    const auto length = static_cast<int>(place.length);
    switch (place.field) {
        // The selected line already shows the match, so the focus stays where it was.
        case SearchField::Name:
            break;
        case SearchField::Furigana:
        case SearchField::BirthYear: {
            QLineEdit* box = txtRetData[place.field == SearchField::Furigana ? 0 : 1];
            box->setFocus();
            box->setSelection(start, length);
            break;
        }
        case SearchField::Biography: {
            // start and length must count positions in the shown document, where a line break
            // takes one. The first call sets the anchor and the second moves only the cursor: with
            // start 5 and length 3 the selection runs from position 5 to 8 and covers three
            // characters.
            QTextCursor cursor(txtRetText->document());
            cursor.setPosition(start);
            cursor.setPosition(start + length, QTextCursor::KeepAnchor);
            txtRetText->setFocus();
            txtRetText->setTextCursor(cursor);
            break;
        }
    }
}

void frmTORVA::connectHistory() {
    // The same callbacks serve the record boxes and the window's shortcuts, so undo and redo walk
    // one history, the session's, whichever of them starts it.
    const BoxHistory routed{
        [this] { RunHandler([this] { Form_Undo(); }); },
        [this] { RunHandler([this] { Form_Redo(); }); }, [] { return TheSession().canUndo(); },
        [] { return TheSession().canRedo(); }, [] { TheSession().breakTyping(); }};
    // The search box is not among them; its text is no part of a record. The returned objects are
    // kept for the destructor to delete.
    for (QWidget* box : std::initializer_list<QWidget*>{txtRetData[0], txtRetData[1], txtRetText}) {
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
        // Keys such as the arrows carry no text, and at(0) needs at least one character. The event
        // is still passed on below, so the box receives the key as usual.
        if (!typed.isEmpty()) RunHandler([&] { txtSearch_KeyPress(typed.at(0).unicode()); });
    }
    // F2 and Enter on the list rename, as a double click does.
    if (watched == lstName && event->type() == QEvent::KeyPress &&
        IsRenameKey(static_cast<QKeyEvent*>(event)->key())) {
        RunHandler([this] { lstName_DblClick(); });
        // Ends the key press here, so that the list does not act on it as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

namespace {
// The one local file that a drag carries: a table, a .qdx or an archive; empty otherwise.
QString DraggedFile(const QMimeData* data) {
    // The size is tested before front(), which must not be called on an empty list. A drag of
    // several files counts as none.
    if (!data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    return data->urls().front().toLocalFile();
}

bool IsRecordPath(const QString& path) {
    return path.endsWith(QStringLiteral(".qdx"), Qt::CaseInsensitive);
}
}  // namespace

// A file dropped on a text box is no text for it, and no file for the window either.
bool frmTORVA::overTextBox(const QDropEvent* event) const {
    // childAt gives the innermost child under the pointer, or null over the bare window. Over the
    // biography box that is its viewport, a child of the box, which is why the parent is compared
    // too.
    const QWidget* under = childAt(event->position().toPoint());
    return under && (qobject_cast<const QLineEdit*>(under) || under == txtRetText ||
                     under->parentWidget() == txtRetText);
}

void frmTORVA::dragEnterEvent(QDragEnterEvent* event) {
    if (!DraggedFile(event->mimeData()).isEmpty() && !overTextBox(event))
        event->acceptProposedAction();
}

void frmTORVA::dropEvent(QDropEvent* event) {
    const QString path = DraggedFile(event->mimeData());
    // The drag was accepted for the place where it entered the window; it may have moved over a
    // text box since, so the place is tested again.
    if (path.isEmpty() || overTextBox(event)) return;
    event->acceptProposedAction();
    RunHandler([&] { Form_DragDrop(path); });
}

void frmTORVA::closeEvent(QCloseEvent* event) {
    // Starts as false, so the window stays open unless Form_QueryUnload comes back with true.
    bool leave = false;
    RunHandler([&] { leave = Form_QueryUnload(); });
    if (!leave) {
        event->ignore();
        return;
    }
    RunHandler([this] { Form_Unload(); });
    event->accept();
}

// Counts the lines the list model has, which differ from the session's own count until sync() is
// called; showSession relies on that difference.
int frmTORVA::lineCount() const {
    return names_->rowCount();
}

QString frmTORVA::line(int row) const {
    return names_->index(row).data().toString();
}

// Brings list, boxes and modified mark in line with a session that has already changed. everyLine
// is for changes that can touch names on lines other than the selected one, such as undo or a
// table import.
void frmTORVA::showSession(bool everyLine) {
    const int row = TheSession().selected();
    if (TheSession().lineCount() < lineCount()) {
        // Only blocks at the end went: the line is selected and shown before the list loses
        // them, and the records that stay are as they were.
        selectLine(row);
        names_->sync();
    } else {
        // New lines must be in the model before one of them can be selected. This branch also
        // serves an unchanged count.
        names_->sync();
        // Selecting the line that is already current emits no currentChanged, so the boxes are
        // refilled by a direct call; for another line selectLine brings that call about itself.
        if (selectedLine() == row) {
            lstName_Click();
        } else {
            selectLine(row);
        }
    }
    if (everyLine) names_->redrawAll();
    setWindowModified(TheSession().modified());
}

// Gives -1 when the list has no current line.
int frmTORVA::selectedLine() const {
    return lstName->currentIndex().row();
}

void frmTORVA::selectLine(int row) {
    const QModelIndex index = names_->index(row);
    // Makes the line both current and the only one selected. If it was not current before,
    // lstName_Click runs inside this call and fills the boxes.
    lstName->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    lstName->scrollTo(index);
}

void frmTORVA::Sub_AddLstName() {
    // gProcName holds the procedure entered last. It is not put back on return, so after a nested
    // call it still names the inner one.
    gProcName = "Sub_AddLstName";
    names_->reload();
    selectLine(0);
    setWindowModified(TheSession().modified());
}

// Shows the record the session has selected. A setter that changes a box's text runs the change
// handler before it returns, which hands the same text back to type(); the session must therefore
// be on the right record already.
void frmTORVA::GSub_OutDetail() {
    gProcName = "GSub_OutDetail";
    txtRetData[0]->setText(ToQString(TheSession().boxText(SessionBox::Furigana)));
    txtRetData[1]->setText(ToQString(TheSession().boxText(SessionBox::BirthYear)));
    // A shown record reads from its first character, not scrolled to its end.
    for (QLineEdit* box : txtRetData) box->setCursorPosition(0);
    txtRetText->setPlainText(ToQString(TheSession().boxText(SessionBox::Biography)));
    // Called here as well because boxes whose text stays the same emit no signal, and then no
    // change handler updates the caption.
    showRoom();
}

void frmTORVA::showRoom() {
    frmRetText->setTitle(ToQString(TheSession().textFrameCaption()));
}

void frmTORVA::GSub_AddDetail() {
    gProcName = "GSub_AddDetail";
    // showSession follows whatever the notice says. If the line count did not change, it refreshes
    // the selected record and the mark.
    ShowNotice(TheSession().registerBlock());
    showSession();
}

void frmTORVA::GSub_DeleteDetail() {
    gProcName = "GSub_DeleteDetail";
    // When a block has gone, showSession finds fewer lines in the session than in the list and
    // moves the selection before it shortens the list.
    ShowNotice(TheSession().removeBlock());
    showSession();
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
    // A step may belong to another record than the one shown, so the session's selection is
    // followed and the whole list redrawn. With nothing to undo the window is left alone.
    if (TheSession().undo()) showSession(true);
}

void frmTORVA::Form_Redo() {
    gProcName = "Form_Redo";
    if (TheSession().redo()) showSession(true);
}

void frmTORVA::lstName_Click() {
    gProcName = "lstName_Click";
    const int row = selectedLine();
    // With no current line there is no record to show, and the boxes keep their text.
    if (row < 0) return;
    // Must come before GSub_OutDetail: boxText takes no row and answers for the session's selected
    // record.
    SelectIndex(row);
    GSub_OutDetail();
}

void frmTORVA::lstName_DblClick() {
    gProcName = "lstName_DblClick";
    QString offered = ToQString(TheSession().name());
    // Asks until a name is accepted or the user cancels. A refused answer is offered again for
    // correction, and cancelling leaves the name as it was, even after refusals.
    for (;;) {
        const std::optional<QString> answer =
            ShowInputBox(QStringLiteral("武将の名前を入力してください。"),
                         QStringLiteral("武将名変更"), offered);
        if (!answer) return;
        const Notice refusal = TheSession().rename(ViewOf(*answer));
        if (!refusal.shows()) break;
        ShowNotice(refusal);
        offered = *answer;
    }
    names_->recordChanged(gCurIndex);
    setWindowModified(TheSession().modified());
}

void frmTORVA::txtRetData_Change(int index) {
    gProcName = "txtRetData_Change";
    // The index also picks from an array of two boxes, so another value must not get past this
    // line.
    if (index != 0 && index != 1) return;
    const Notice refusal =
        TheSession().type(index == 0 ? SessionBox::Furigana : SessionBox::BirthYear,
                          ViewOf(txtRetData[static_cast<std::size_t>(index)]->text()));
    setWindowModified(TheSession().modified());
    showRoom();
    // The box still holds the refused text here, while the session does not take it over;
    // refilling the boxes brings the two together again.
    if (refusal.shows()) {
        ShowNotice(refusal);
        GSub_OutDetail();
    }
}

void frmTORVA::txtRetText_Change() {
    gProcName = "txtRetText_Change";
    // toRawText keeps the document's characters as they are: a line break arrives as U+2029, and a
    // no-break space is not turned into a plain one, as toPlainText would do.
    const Notice refusal =
        TheSession().type(SessionBox::Biography, ViewOf(txtRetText->document()->toRawText()));
    setWindowModified(TheSession().modified());
    showRoom();
    if (refusal.shows()) {
        ShowNotice(refusal);
        GSub_OutDetail();
    }
}

void frmTORVA::txtSearch_KeyPress(int keyAscii) {
    gProcName = "txtSearch_KeyPress";
    if (keyAscii == kEnterKey) btnSearch_Click();
}

void frmTORVA::btnSearch_Click() {
    gProcName = "btnSearch_Click";
    // F3 repeats the last kind of search, so the button and Enter set it back to names.
    searchesEveryField_ = false;
    findName(true);
}

void frmTORVA::findName(bool forward) {
    if (txtSearch->text().isEmpty()) return;
    const int found = TheSession().search(ViewOf(txtSearch->text()), forward);
    if (found >= 0) selectLine(found);
    showFound(found >= 0);
}

void frmTORVA::Form_Find() {
    gProcName = "Form_Find";
    txtSearch->setFocus(Qt::ShortcutFocusReason);
    // With the old text selected, the next typed character replaces it.
    txtSearch->selectAll();
}

void frmTORVA::Form_FindAgain(bool forward) {
    gProcName = "Form_FindAgain";
    if (searchesEveryField_) {
        findInEveryField(forward);
    } else {
        findName(forward);
    }
}

void frmTORVA::mnuFindEveryField_Click() {
    gProcName = "mnuFindEveryField_Click";
    searchesEveryField_ = true;
    findInEveryField(true);
}

void frmTORVA::findInEveryField(bool forward) {
    // An empty text starts no search and leaves the box's look as it is.
    if (txtSearch->text().isEmpty()) return;
    const std::optional<FieldPlace> found =
        TheSession().findInFields(ViewOf(txtSearch->text()), forward);
    if (found) showPlaceFound(*found);
    showFound(found.has_value());
}

void frmTORVA::btnRegist_Click() {
    gProcName = "btnRegist_Click";
    GSub_AddDetail();
}

void frmTORVA::btnDelete_Click() {
    gProcName = "btnDelete_Click";
    GSub_DeleteDetail();
}

void frmTORVA::btnImport_Click() {
    gProcName = "btnImport_Click";
    QString path;
    // The dialog fills path through its reference; a false return ends the import with nothing
    // changed.
    if (!GFnc_LoadCommonDialog(path, QStringLiteral("Tessaro武将列伝ファイル (*.qdx)|*.qdx")))
        return;
    importRecord(path);
}

void frmTORVA::btnExport_Click() {
    gProcName = "btnExport_Click";
    ShowNotice(GSub_ExportDetail());
}

void frmTORVA::btnSave_Click() {
    gProcName = "btnSave_Click";
    saveArchive();
}

bool frmTORVA::saveArchive() {
    // The session is marked as saved only after the write has succeeded. On failure the modified
    // mark stays, and mayDropEdits passes the false on, so closing or opening another archive
    // stops too.
    if (!SaveArchiveOfRun()) return false;
    const Notice done = TheSession().markSaved();
    setWindowModified(TheSession().modified());
    ShowNotice(done);
    return true;
}

bool frmTORVA::Form_QueryUnload() {
    gProcName = "Form_QueryUnload";
    return mayDropEdits(Leaving::Exit);
}

void frmTORVA::mnuExportTable_Click(const QString& format) {
    gProcName = "mnuExportTable_Click";
    ShowNotice(GSub_ExportTable(ViewOf(format)));
}

void frmTORVA::mnuImportTable_Click() {
    gProcName = "mnuImportTable_Click";
    QString path;
    if (!GFnc_LoadCommonDialog(
            path, QStringLiteral("表 (*.csv;*.tsv;*.json;*.txt)|*.csv;*.tsv;*.json;*.txt")))
        return;
    importTable(path);
}

void frmTORVA::Form_DragDrop(const QString& path) {
    gProcName = "Form_DragDrop";
    // A file that is neither a table nor a .qdx is tried as an archive, whatever its extension;
    // the session may still refuse it in openArchive.
    if (IsTablePath(path)) {
        importTable(path);
    } else if (IsRecordPath(path)) {
        importRecord(path);
    } else {
        openArchive(path);
    }
}

void frmTORVA::importRecord(const QString& path) {
    const std::optional<Notice> imported = GSub_ImportDetail(path);
    // No notice at all means that no record was imported, so there is nothing to refresh.
    if (!imported) return;
    // Renews the name in the list; showSession then refills the boxes, and the notice appears once
    // the window shows the new record.
    names_->recordChanged(gCurIndex);
    showSession();
    ShowNotice(*imported);
}

// True means that the caller may go on: there was nothing to ask, the user chose No, or chose Yes
// and the save succeeded. Cancel and a failed save both give false.
bool frmTORVA::mayDropEdits(Leaving leaving) {
    const Notice question = TheSession().unsavedQuestion(leaving);
    if (!question.shows()) return true;
    switch (AskNotice(question, kButtonsYesNoCancel)) {
        case kAnswerYes:
            return saveArchive();
        case kAnswerNo:
            return true;
        default:
            return false;
    }
}

void frmTORVA::openArchive(const QString& path) {
    // Comes before anything is replaced, so that answering Yes still saves to the archive the run
    // has been using.
    if (!mayDropEdits(Leaving::OpenAnother)) return;
    const Bytes file = GFnc_ReadFile(path, false);
    const Notice refused = TheSession().open(file, QFileInfo(path).fileName().toStdU16String());
    // A refusal returns before the run's path, the title and the list are touched, so the window
    // stays with the old archive.
    if (refused.shows()) return ShowNotice(refused);
    // Must precede Caption(), which reads the run's archive path. The list is reloaded last, from
    // the session that now holds the new archive.
    MoveRunToArchive(path, file);
    setWindowTitle(Caption());
    Sub_AddLstName();
}

void frmTORVA::importTable(const QString& path) {
    const Notice imported = GSub_ImportTable(path);
    // Redraws the whole list, since a table can change names on many lines, and does so before the
    // notice is shown.
    showSession(true);
    ShowNotice(imported);
}

void frmTORVA::btnExit_Click() {
    gProcName = "btnExit_Click";
    // Leads to closeEvent, so the button asks about unsaved edits just as the window's close
    // button does.
    close();
}
