/*
 * Runs the editor's single Win32 window as a thin layer over EditorSession, which holds the
 * records, the selection and the history. Messages pass through preTranslate for keys and through
 * Procedure and handle for the rest; menu picks, shortcuts, buttons and box changes meet in
 * command, which calls one handler. A handler changes the session first and then copies it back to
 * the controls, with showSession after larger changes and GSub_OutDetail for the boxes alone. The
 * controls therefore hold no record data of their own beyond what is being shown. The window must
 * be created before messages are pumped, and files and modal boxes are reached through helper
 * functions.
 */
#include "windows/EditorWindow.h"

#include <commctrl.h>
#include <imm.h>
#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "biography/EditorMessages.h"
#include "biography/editor/EditorSession.h"
#include "biography/editor/TableImportAnswer.h"
#include "biography/table/TableFormat.h"
#include "windows/ArchiveRun.h"
#include "windows/BoxText.h"
#include "windows/Dialogs.h"
#include "windows/ExportFileCheck.h"
#include "windows/WideText.h"
#include "windows/WinFiles.h"
#include "windows/WindowClass.h"

namespace {

constexpr wchar_t kClassName[] = L"TorvaEditor";
constexpr wchar_t kCaption[] = L"Varnel Tessaro with Quorrin 列伝エディタ";
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// These values arrive in WM_COMMAND beside the control ids, and command tries the control ids
// first. A value equal to a ControlId handled there would run that control's action instead of the
// shortcut, so new entries must stay clear of them, and of TableEntry, which starts at 20.
enum Shortcut : WORD {
    kUndo = 1,
    kRedo,
    kSave,
    kRename,
    kManual,
    kFind,
    kFindNext,
    kFindPrevious,
    kFindEveryField,
};
// The entries of the name list's menu.
enum TableEntry : WORD { kExportCsv = 20, kExportTsv, kExportJson, kImportTable };

// The length is asked first and one more character added for the terminating null. The count
// GetWindowTextW really copied then sets the final size, since the length reported beforehand may
// be larger than the text and the null must not stay in the string.
std::wstring TextOf(HWND control) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Any id but the two one-line data boxes falls through to Biography, so a new data box needs its
// own line here or its text goes to the biography.
SessionBox BoxOf(ControlId id) {
    if (id == ControlId::txtFurigana) return SessionBox::Furigana;
    if (id == ControlId::txtBirthYear) return SessionBox::BirthYear;
    return SessionBox::Biography;
}

// 9 point of the face in character set 128; Windows takes another Japanese font where the face
// is missing.
HFONT FormFont(const wchar_t* face, DWORD pitchAndFamily, int dotsPerInch) {
    // A negative height asks for the character height without internal leading, which is how point
    // sizes are counted. At 96 dots per inch, 9 * 96 / 72 gives 12, so -12 is passed.
    return CreateFontW(-MulDiv(9, dotsPerInch, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                       SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       pitchAndFamily, face);
}

}  // namespace

EditorWindow::EditorWindow(EditorSession& session, ArchiveRun& run)
    : session_(session), run_(run) {}

// DestroyWindow comes before the fonts are deleted because the controls still use them. When the
// user has closed the window already, WM_DESTROY has set window_ to null and the first step is
// skipped.
EditorWindow::~EditorWindow() {
    if (window_) DestroyWindow(window_);
    if (shortcuts_) DestroyAcceleratorTable(shortcuts_);
    if (formFont_) DeleteObject(formFont_);
    if (textFont_) DeleteObject(textFont_);
}

// Fonts and resolution come first, since createControls measures and places with them. False means
// the window could not be made; no controls or shortcuts exist then, and the destructor frees the
// fonts.
bool EditorWindow::create(HINSTANCE instance) {
    RegisterWindowClass(instance, Procedure, kClassName, COLOR_BTNFACE);
    dotsPerInch_ = ScreenDotsPerInch();
    formFont_ = FormFont(L"MS UI Gothic", VARIABLE_PITCH | FF_SWISS, dotsPerInch_);
    textFont_ = FormFont(L"ＭＳ ゴシック", FIXED_PITCH | FF_MODERN, dotsPerInch_);

    RECT frame = {0, 0, TwipsToPixels(kClientWidthTwips, dotsPerInch_),
                  TwipsToPixels(kClientHeightTwips, dotsPerInch_)};
    // Widens the wanted client area by the borders and caption. It has to be given the same style
    // as CreateWindowExW, or the client area comes out at another size than the control places
    // assume.
    AdjustWindowRectEx(&frame, kWindowStyle, FALSE, 0);
    window_ = CreateWindowExW(0, kClassName, kCaption, kWindowStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                              frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                              instance, this);
    if (!window_) return false;
    createControls(instance);
    DragAcceptFiles(window_, TRUE);

    // An entry matches only with exactly its modifiers, so Ctrl+Z and Ctrl+Shift+Z can stand for
    // undo and redo. The menu texts in showTableMenu repeat four of these combinations as plain
    // text and must be changed along with them.
    ACCEL keys[] = {
        {FVIRTKEY | FCONTROL, 'Z', kUndo},
        {FVIRTKEY | FCONTROL, 'Y', kRedo},
        {FVIRTKEY | FCONTROL | FSHIFT, 'Z', kRedo},
        {FVIRTKEY | FCONTROL, 'S', kSave},
        {FVIRTKEY, VK_F2, kRename},
        {FVIRTKEY, VK_F1, kManual},
        {FVIRTKEY | FCONTROL, 'F', kFind},
        {FVIRTKEY, VK_F3, kFindNext},
        {FVIRTKEY | FSHIFT, VK_F3, kFindPrevious},
        {FVIRTKEY | FCONTROL | FSHIFT, 'F', kFindEveryField},
        {FVIRTKEY | FCONTROL | FSHIFT, 'C', kExportCsv},
        {FVIRTKEY | FCONTROL | FSHIFT, 'T', kExportTsv},
        {FVIRTKEY | FCONTROL | FSHIFT, 'J', kExportJson},
        {FVIRTKEY | FCONTROL | FSHIFT, 'I', kImportTable},
    };
    shortcuts_ = CreateAcceleratorTableW(keys, static_cast<int>(std::size(keys)));

    Sub_AddLstName();
    SetFocus(control(ControlId::txtSearch));
    return true;
}

// Makes the controls in the order of kControls, which is also the Tab order, because each new
// child goes behind its siblings.
void EditorWindow::createControls(HINSTANCE instance) {
    HDC screen = GetDC(window_);
    const HGDIOBJ before = SelectObject(screen, formFont_);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, before);
    ReleaseDC(window_, screen);
    // Needed before the loop below: an owner-drawn list sends WM_MEASUREITEM while it is being
    // created, and handle answers it with lineHeight_.
    lineHeight_ = metrics.tmHeight + 1;
    const auto widthOf = [this](const wchar_t* caption) {
        const HDC context = GetDC(window_);
        const HGDIOBJ font = SelectObject(context, formFont_);
        SIZE size{};
        GetTextExtentPoint32W(context, caption, static_cast<int>(wcslen(caption)), &size);
        SelectObject(context, font);
        ReleaseDC(window_, context);
        return static_cast<int>(size.cx);
    };

    for (const ControlPlace& place : kControls) {
        const wchar_t* className = L"EDIT";
        DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
        DWORD extended = 0;
        switch (place.kind) {
            case ControlKind::OneLineBox:
                style |= ES_AUTOHSCROLL;
                extended = WS_EX_CLIENTEDGE;
                break;
            case ControlKind::TextBox:
                style |= ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;
                extended = WS_EX_CLIENTEDGE;
                break;
            case ControlKind::Button:
                className = L"BUTTON";
                style |= BS_PUSHBUTTON;
                break;
            case ControlKind::List:
                className = L"LISTBOX";
                // With LBS_NODATA the list knows just a number of rows. It is filled by
                // LB_SETCOUNT, and drawLine fetches each row's text from the session. LBS_NOTIFY
                // is what makes it report selection changes and double clicks to command.
                style |= LBS_NODATA | LBS_OWNERDRAWFIXED | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                         WS_VSCROLL;
                extended = WS_EX_CLIENTEDGE;
                break;
            case ControlKind::Frame:
                className = L"BUTTON";
                // Assigned rather than added to, which drops WS_TABSTOP: Tab must not stop at a
                // frame, nor at a label below.
                style = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
                break;
            case ControlKind::Label:
                className = L"STATIC";
                style = WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX;
                break;
        }
        PixelRect at = PlaceOf(place, dotsPerInch_);
        // A label as wide as its caption where the font draws it wider than its place (ふりがな
        // in a Gothic of full-width kana), so that no caption is cut.
        if (place.kind == ControlKind::Label) at.width = std::max(at.width, widthOf(place.caption));
        // For a child window the menu argument carries the control's id, which comes back in the
        // low word of WM_COMMAND.
        const HWND made = CreateWindowExW(
            extended, className, place.caption, style, at.left, at.top, at.width, at.height,
            window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(place.id)), instance, nullptr);
        SendMessageW(
            made, WM_SETFONT,
            reinterpret_cast<WPARAM>(place.id == ControlId::txtRetText ? textFont_ : formFont_),
            FALSE);
    }
    // The birth year takes no input method at all: off, and locked off.
    ImmAssociateContext(control(ControlId::txtBirthYear), nullptr);
    SendMessageW(control(ControlId::lstName), LB_SETITEMHEIGHT, 0, lineHeight_);
}

// Messages for which OwnerOfWindow yields no EditorWindow get the default handling.
LRESULT CALLBACK EditorWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = OwnerOfWindow<EditorWindow>(window, message, lParam);
    return self ? self->handle(message, wParam, lParam)
                : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT EditorWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            command(LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_MEASUREITEM:
            reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight =
                static_cast<UINT>(lineHeight_);
            return TRUE;
        case WM_DRAWITEM:
            drawLine(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_CONTEXTMENU:
            // The message also rises from the other controls, so anything but the name list breaks
            // out to DefWindowProcW and keeps its usual menu.
            if (reinterpret_cast<HWND>(wParam) != control(ControlId::lstName)) break;
            // These macros keep the sign. Screen coordinates are negative on a monitor left of or
            // above the main one, and the keyboard's -1, -1 has to arrive as such.
            showTableMenu(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            return 0;
        case WM_DROPFILES: {
            const auto drop = reinterpret_cast<HDROP>(wParam);
            // Without a buffer DragQueryFileW gives the length without the null, hence the + 1.
            // Index 0 takes the first file of the drop and leaves any others. The path is copied
            // before DragFinish, which frees the memory behind the handle.
            std::vector<wchar_t> path(DragQueryFileW(drop, 0, nullptr, 0) + 1, L'\0');
            DragQueryFileW(drop, 0, path.data(), static_cast<UINT>(path.size()));
            DragFinish(drop);
            dropFile(path.data());
            return 0;
        }
        case WM_CLOSE:
            // Returning 0 without DefWindowProcW leaves the decision to Form_Unload; the default
            // handling would destroy the window even after Cancel.
            Form_Unload();
            return 0;
        case WM_DESTROY:
            window_ = nullptr;
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

// True tells the caller that the message is used up and must not be dispatched. The order matters:
// shortcuts go first, so that Ctrl+Z in a box walks the session's history and not the edit
// control's own undo, and IsDialogMessageW goes last, because it would take Enter and Tab for
// itself.
bool EditorWindow::preTranslate(MSG& message) {
    if (!window_) return false;
    // The manual's window takes its own keys; the editor's shortcuts act in the editor only.
    if (manual_.owns(message)) return manual_.preTranslate(message);
    if (TranslateAcceleratorW(window_, shortcuts_, &message)) return true;
    const HWND target = message.hwnd;
    const bool inBox = target == control(ControlId::txtFurigana) ||
                       target == control(ControlId::txtBirthYear) ||
                       target == control(ControlId::txtRetText);
    // A click or a key that moves the caret ends the typing that one step of the history holds.
    if (inBox && (message.message == WM_LBUTTONDOWN ||
                  (message.message == WM_KEYDOWN &&
                   ((message.wParam >= VK_PRIOR && message.wParam <= VK_DOWN)))))
        session_.breakTyping();
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) {
        if (target == control(ControlId::txtSearch)) {
            btnSearch_Click();
            return true;
        }
        if (target == control(ControlId::lstName)) {
            lstName_DblClick();
            return true;
        }
    }
    return IsDialogMessageW(window_, &message);
}

// Control ids are tested first, then the shortcut and menu ids. The notification code counts for
// the list and the data boxes; buttons act on whatever they send.
void EditorWindow::command(int id, int notification) {
    switch (static_cast<ControlId>(id)) {
        case ControlId::lstName:
            if (notification == LBN_SELCHANGE) lstName_Click();
            if (notification == LBN_DBLCLK) lstName_DblClick();
            return;
        case ControlId::txtFurigana:
        case ControlId::txtBirthYear:
        case ControlId::txtRetText:
            if (notification == EN_CHANGE) {
                if (static_cast<ControlId>(id) == ControlId::txtRetText)
                    txtRetText_Change();
                else
                    txtRetData_Change(static_cast<ControlId>(id) == ControlId::txtFurigana ? 0 : 1);
            }
            if (notification == EN_SETFOCUS) setInputMode(static_cast<ControlId>(id));
            // Leaving a box ends the typing step too, so text typed after coming back is a
            // separate step to undo.
            if (notification == EN_KILLFOCUS) session_.breakTyping();
            return;
        case ControlId::btnSearch:
            btnSearch_Click();
            return;
        case ControlId::btnRegist:
            btnRegist_Click();
            return;
        case ControlId::btnDelete:
            btnDelete_Click();
            return;
        case ControlId::btnImport:
            btnImport_Click();
            return;
        case ControlId::btnExport:
            btnExport_Click();
            return;
        case ControlId::btnSave:
            btnSave_Click();
            return;
        case ControlId::btnExit:
            Form_Unload();
            return;
        default:
            break;
    }
    switch (id) {
        case kUndo:
            walkHistory(true);
            return;
        case kRedo:
            walkHistory(false);
            return;
        case kSave:
            btnSave_Click();
            return;
        case kRename:
            lstName_DblClick();
            return;
        case kManual:
            manual_.show(window_);
            return;
        case kFind:
            SetFocus(control(ControlId::txtSearch));
            SendMessageW(control(ControlId::txtSearch), EM_SETSEL, 0, -1);
            return;
        case kFindNext:
        case kFindPrevious:
            // F3 repeats the kind of search used last: Ctrl+Shift+F sets searchesEveryField_, and
            // the search button or Enter in the search box clears it.
            if (searchesEveryField_)
                findInEveryField(id == kFindNext);
            else
                findName(id == kFindNext);
            return;
        case kFindEveryField:
            searchesEveryField_ = true;
            findInEveryField(true);
            return;
        case kExportCsv:
            exportTable(L"csv");
            return;
        case kExportTsv:
            exportTable(L"tsv");
            return;
        case kExportJson:
            exportTable(L"json");
            return;
        case kImportTable:
            if (const std::optional<std::wstring> path = ChooseTableToRead(window_))
                importTable(*path);
            return;
        default:
            return;
    }
}

// Fills the list for the first time. LB_SETCURSEL from the program sends no LBN_SELCHANGE, so
// lstName_Click is called by hand to fill the boxes. With no rows LB_GETCURSEL gives LB_ERR, and
// the boxes are left as they are.
void EditorWindow::Sub_AddLstName() {
    const HWND list = control(ControlId::lstName);
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LB_SETCOUNT, static_cast<WPARAM>(session_.lineCount()), 0);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
    session_.select(0);
    SendMessageW(list, LB_SETCURSEL, 0, 0);
    lstName_Click();
}

void EditorWindow::lstName_Click() {
    const LRESULT row = SendMessageW(control(ControlId::lstName), LB_GETCURSEL, 0, 0);
    if (row == LB_ERR) return;
    session_.select(static_cast<int>(row));
    GSub_OutDetail();
}

void EditorWindow::GSub_OutDetail() {
    // SetWindowTextW makes a one-line box send EN_CHANGE before it returns. With showing_ set,
    // storeTyped ignores it; without the flag, showing a record would count as typing into it. The
    // flag has to be cleared after the last box, or real typing would be dropped.
    showing_ = true;
    SetWindowTextW(control(ControlId::txtFurigana),
                   Wide(session_.boxText(SessionBox::Furigana)).c_str());
    SetWindowTextW(control(ControlId::txtBirthYear),
                   Wide(session_.boxText(SessionBox::BirthYear)).c_str());
    SetWindowTextW(control(ControlId::txtRetText),
                   WithCrLf(session_.boxText(SessionBox::Biography)).c_str());
    showing_ = false;
    showTextFrameCaption();
}

void EditorWindow::showTextFrameCaption() {
    SetWindowTextW(control(ControlId::frmRetText), Wide(session_.textFrameCaption()).c_str());
}

// Asks until rename gives back a notice without text. A refused answer is offered again for
// correction. Cancel arrives as an empty string and goes to rename like any other answer, so the
// session decides what it means.
void EditorWindow::lstName_DblClick() {
    std::wstring answer = Wide(session_.name());
    for (;;) {
        answer = InputBox(window_, L"武将の名前を入力してください。", L"武将名変更", answer);
        const Notice refusal = session_.rename(Utf16(answer));
        if (refusal.text.empty()) break;
        ShowNotice(window_, refusal);
    }
    showSession();
}

void EditorWindow::txtRetData_Change(int index) {
    storeTyped(index == 0 ? ControlId::txtFurigana : ControlId::txtBirthYear);
}

void EditorWindow::txtRetText_Change() {
    storeTyped(ControlId::txtRetText);
}

// Hands the whole text of the box to the session at each change, with the biography's line breaks
// turned back to the session's form. The frame caption and the window's star are refreshed whether
// or not the text was accepted.
void EditorWindow::storeTyped(ControlId box) {
    if (showing_) return;
    const std::wstring shown = TextOf(control(box));
    const Notice refusal =
        session_.type(BoxOf(box), box == ControlId::txtRetText ? WithoutCrLf(shown) : Utf16(shown));
    if (!refusal.text.empty()) {
        // The box gets the field back, with the caret where it was before the refused text.
        DWORD caret = 0;
        // Read before the box is refilled, since setting the text moves the caret.
        SendMessageW(control(box), EM_GETSEL, reinterpret_cast<WPARAM>(&caret), 0);
        ShowNotice(window_, refusal);
        GSub_OutDetail();
        // The text lost by the refill is taken as the part typed before the caret. With "abcd" and
        // an X typed after "ab", the box holds 5 characters and the caret is at 3; the refill
        // leaves 4, so grown is 1 and the caret returns to 2. If the refused change made the text
        // shorter, grown is 0 and the caret stays.
        const auto grown = static_cast<DWORD>(
            std::max(0, static_cast<int>(shown.size()) - GetWindowTextLengthW(control(box))));
        const DWORD back = caret > grown ? caret - grown : 0;
        SendMessageW(control(box), EM_SETSEL, back, static_cast<LPARAM>(back));
    }
    showTextFrameCaption();
    showCaption();
}

void EditorWindow::btnSearch_Click() {
    searchesEveryField_ = false;
    findName(true);
}

// The next place in any field that holds the search text: its record selected, and the text
// selected in its box (the biography's box shows each line break as two characters).
void EditorWindow::findInEveryField(bool forward) {
    const std::wstring text = TextOf(control(ControlId::txtSearch));
    if (text.empty()) return;
    const std::optional<FieldPlace> found = session_.findInFields(Utf16(text), forward);
    if (!found) return;
    // No session_.select here, unlike findName: GSub_OutDetail shows the session's current record,
    // so this relies on findInFields having moved the selection to the row found.
    SendMessageW(control(ControlId::lstName), LB_SETCURSEL, static_cast<WPARAM>(found->row), 0);
    GSub_OutDetail();
    // The name has no box of its own, so selecting its row is all there is to show.
    if (found->field == SearchField::Name) return;
    const ControlId box = found->field == SearchField::Furigana    ? ControlId::txtFurigana
                          : found->field == SearchField::BirthYear ? ControlId::txtBirthYear
                                                                   : ControlId::txtRetText;
    auto start = static_cast<std::size_t>(found->start);
    auto end = start + found->length;
    if (box == ControlId::txtRetText) {
        const std::u16string field = session_.boxText(SessionBox::Biography);
        // Counts the line breaks before a place in the field, each of which takes one more
        // character in the box. In "ab\ncd" the text "cd" runs from 3 to 5; one break lies before
        // both, so the box selects 4 to 6. Start and end are counted apart because a match may
        // itself contain a break.
        const auto breaksBefore = [&field](std::size_t at) {
            return static_cast<std::size_t>(
                std::count(field.begin(), field.begin() + static_cast<std::ptrdiff_t>(at), u'\n'));
        };
        start += breaksBefore(start);
        end += breaksBefore(end);
    }
    // An edit control hides its selection while it lacks the focus, so the match would not be seen
    // without this.
    SetFocus(control(box));
    SendMessageW(control(box), EM_SETSEL, start, static_cast<LPARAM>(end));
    SendMessageW(control(box), EM_SCROLLCARET, 0, 0);
}

// Searches names alone. An empty search text or a negative row leaves the selection and the boxes
// untouched.
void EditorWindow::findName(bool forward) {
    const std::wstring text = TextOf(control(ControlId::txtSearch));
    if (text.empty()) return;
    const int row = session_.search(Utf16(text), forward);
    if (row < 0) return;
    session_.select(row);
    SendMessageW(control(ControlId::lstName), LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    GSub_OutDetail();
}

void EditorWindow::btnRegist_Click() {
    ShowNotice(window_, session_.registerBlock());
    showSession();
}

void EditorWindow::btnDelete_Click() {
    ShowNotice(window_, session_.removeBlock());
    showSession();
}

void EditorWindow::btnImport_Click() {
    if (const std::optional<std::wstring> path = ChooseExchangeFile(window_)) importRecord(*path);
}

void EditorWindow::importRecord(const std::wstring& path) {
    const FileRead read = ReadWholeFile(path);
    if (read.outcome != FileRead::Outcome::Read) {
        // A file that went after it was chosen ends nothing: the edits stay.
        ShowNotice(window_,
                   {std::u16string(kInputErrorTitle),
                    read.outcome == FileRead::Outcome::Missing
                        ? u"指定されたファイルは存在しません。"
                        : u"ファイル「" + Utf16(NameOf(path)) + u"」を読み込めませんでした。",
                    48});
        return;
    }
    // The session takes the record before the notice opens, and showSession runs in between, so
    // the new content is already visible behind the modal box.
    const Notice notice = session_.importRecord(read.bytes);
    showSession();
    ShowNotice(window_, notice);
}

// Empty bytes mean there is nothing to write, and the notice alone is shown. Otherwise the file
// name is checked before the disk is touched, and the file goes to the program's folder, replacing
// one of the same name.
void EditorWindow::btnExport_Click() {
    const FileOut out = session_.exportRecord();
    if (out.bytes.empty()) return ShowNotice(window_, out.notice);
    if (const std::u16string refusal = RefusedExportFileName(out.fileName); !refusal.empty())
        return ShowNotice(window_, {std::u16string(kInputErrorTitle), refusal, 48});
    if (!ReplaceFileContent(ProgramDirectory() + L"\\" + Wide(out.fileName), out.bytes))
        return ShowNotice(window_, session_.writeFailed(out.fileName));
    ShowNotice(window_, out.notice);
}

// Gives the run its two ways to reach the user, a yes-or-no question and a notice. No result comes
// back; whether edits are still unsaved is read from session_.modified(), as Form_Unload does.
void EditorWindow::btnSave_Click() {
    run_.save(
        session_, [this](const Notice& question) { return AskYesNo(window_, question); },
        [this](const Notice& notice) { ShowNotice(window_, notice); });
    showCaption();
}

// Shared by the exit button and the close box. No closes without saving, and Cancel keeps the
// window.
void EditorWindow::Form_Unload() {
    const Notice question = session_.unsavedQuestion(Leaving::Exit);
    if (!question.text.empty()) {
        const int answer = AskYesNoCancel(window_, question);
        if (answer == IDCANCEL) return;
        if (answer == IDYES) {
            btnSave_Click();
            // Still modified after the save means the edits did not reach the archive, so the
            // window stays open rather than lose them.
            if (session_.modified()) return;
        }
    }
    DestroyWindow(window_);
}

void EditorWindow::walkHistory(bool back) {
    // A step that undo or redo reports as not taken leaves the controls alone, caret included.
    if (back ? session_.undo() : session_.redo()) showSession();
}

// A table dropped on the window is imported, a .qdx file goes over the selected record; other
// files are left alone.
void EditorWindow::dropFile(const std::wstring& path) {
    if (ReadTableFormatOfPath(Utf16(NameOf(path)))) return importTable(path);
    const std::wstring name = NameOf(path);
    // The length must exceed 4, so a file called just ".qdx" is passed over, while "A.QDX" with 5
    // characters is taken, as case is ignored.
    if (name.size() > 4 && _wcsicmp(name.c_str() + name.size() - 4, L".qdx") == 0)
        importRecord(path);
}

void EditorWindow::importTable(const std::wstring& path) {
    const std::u16string name = Utf16(NameOf(path));
    // Checked here as well as in dropFile, because a path from the open dialog may have any
    // extension.
    if (!ReadTableFormatOfPath(name)) return;
    const FileRead read = ReadWholeFile(path);
    if (read.outcome != FileRead::Outcome::Read) {
        ShowNotice(window_, {std::u16string(kInputErrorTitle),
                             u"ファイル「" + name + u"」を読み込めませんでした。", 48});
        return;
    }
    // Works in two steps on the same bytes: the preview is shown for consent, then applyTable
    // makes the change. The file is not read again in between, so what is applied is what was
    // previewed, even if the file changes while the question is open.
    const TablePreview preview = session_.previewTable(read.bytes, name);
    if (preview.refused.shows()) return ShowNotice(window_, preview.refused);
    const std::optional<PatchConflicts> choice =
        TableImportChoice(preview.conflicts, AskTableImport(window_, preview));
    // No choice means the user declined, and nothing in the session has been applied yet.
    if (!choice) return;
    const Notice notice = session_.applyTable(read.bytes, name, *choice);
    showSession();
    ShowNotice(window_, notice);
}

void EditorWindow::exportTable(const std::wstring& extension) {
    const FileOut out = session_.exportTable(Utf16(extension));
    if (out.bytes.empty()) return;
    const std::optional<std::wstring> path =
        ChooseTableToWrite(window_, ProgramDirectory() + L"\\" + Wide(out.fileName), extension);
    if (!path) return;
    if (!ReplaceFileContent(*path, out.bytes))
        return ShowNotice(window_, session_.writeFailed(Utf16(NameOf(*path))));
    ShowNotice(window_, out.notice);
}

// The tables are reached from the name list's menu (and by dropping a table on the window), so
// that the form keeps its controls and places.
void EditorWindow::showTableMenu(int x, int y) {
    // The menu key and Shift+F10 send -1, -1 in place of a mouse position; the menu then opens at
    // the list's upper left corner.
    if (x == -1 && y == -1) {
        RECT list{};
        GetWindowRect(control(ControlId::lstName), &list);
        x = list.left;
        y = list.top;
    }
    const HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, kExportCsv, L"表を書き出す (CSV)...\tCtrl+Shift+C");
    AppendMenuW(menu, MF_STRING, kExportTsv, L"表を書き出す (TSV)...\tCtrl+Shift+T");
    AppendMenuW(menu, MF_STRING, kExportJson, L"表を書き出す (JSON)...\tCtrl+Shift+J");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, kImportTable, L"表を取り込む...\tCtrl+Shift+I");
    // Without TPM_RETURNCMD the entry picked reaches window_ as WM_COMMAND, so it takes the same
    // way through command as its shortcut.
    TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, x, y, 0, window_, nullptr);
    DestroyMenu(menu);
}

// Brings list, boxes and caption in line with the session after a change that may touch rows,
// selection or text. The list keeps no row texts, so it is redrawn whole even when the count is
// the same, as after a rename.
void EditorWindow::showSession() {
    const HWND list = control(ControlId::lstName);
    const auto count = static_cast<WPARAM>(session_.lineCount());
    if (static_cast<WPARAM>(SendMessageW(list, LB_GETCOUNT, 0, 0)) != count)
        SendMessageW(list, LB_SETCOUNT, count, 0);
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(session_.selected()), 0);
    InvalidateRect(list, nullptr, TRUE);
    GSub_OutDetail();
    showCaption();
}

void EditorWindow::showCaption() {
    // Built from the plain caption each time, so the stars cannot pile up.
    std::wstring caption = kCaption;
    if (session_.modified()) caption += L"*";
    SetWindowTextW(window_, caption.c_str());
}

void EditorWindow::drawLine(const DRAWITEMSTRUCT& item) {
    // Windows sends this id when the list is empty but has the focus; there is no row to ask the
    // session for.
    if (item.itemID == static_cast<UINT>(-1)) return;
    const bool selected = item.itemState & ODS_SELECTED;
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const HGDIOBJ before = SelectObject(item.hDC, formFont_);
    RECT text = item.rcItem;
    text.left += 2;
    const std::wstring line = Wide(session_.line(static_cast<int>(item.itemID)));
    DrawTextW(item.hDC, line.c_str(), static_cast<int>(line.size()), &text,
              DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
    SelectObject(item.hDC, before);
    // DrawFocusRect inverts pixels, so a second call on the same place would erase it. The
    // FillRect above gives each drawing a fresh background.
    if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
}

// Called when a data box gets the focus. The birth year has its input method detached in
// createControls, so there is nothing to set.
void EditorWindow::setInputMode(ControlId box) {
    if (box == ControlId::txtBirthYear) return;
    const HWND target = control(box);
    const HIMC context = ImmGetContext(target);
    if (!context) return;
    DWORD conversion = 0;
    DWORD sentence = 0;
    // Read to keep the user's sentence mode, which is handed back unchanged; the conversion mode
    // is replaced. Leaving out IME_CMODE_FULLSHAPE is what makes the katakana half-width.
    ImmGetConversionStatus(context, &conversion, &sentence);
    // ふりがな in half-width katakana, 列伝 in hiragana.
    conversion = box == ControlId::txtFurigana ? IME_CMODE_NATIVE | IME_CMODE_KATAKANA
                                               : IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE;
    ImmSetOpenStatus(context, TRUE);
    ImmSetConversionStatus(context, conversion, sentence);
    ImmReleaseContext(target, context);
}
