/*
 * Shows notices, questions, a text prompt and file choosers as modal Windows dialogs and turns
 * their results into plain values. Notices and questions go through MessageBoxOf, which shortens a
 * long text and hands the whole of it to the Help button. The prompt and the whole-text box are
 * laid out in memory by DialogTemplate and get a pointer to state on the caller's stack, which
 * works because the call returns after the dialog has closed. The file choosers share ChooseFile,
 * where nullopt means that no file was chosen.
 */
#include "windows/Dialogs.h"

#include <commdlg.h>

#include <vector>

#include "biography/editor/EditorSession.h"
#include "biography/editor/TableImportAnswer.h"
#include "common/ShortenedMessage.h"
#include "windows/BoxText.h"
#include "windows/WideText.h"

namespace {

// An in-memory dialog template, built word by word as DialogBoxIndirectParamW reads it.
class DialogTemplate {
public:
    // Writes the header in the field order of DLGTEMPLATE. items must equal the number of item
    // calls that follow, because Windows reads that many entries after the header. Sizes are in
    // dialog units, not pixels.
    DialogTemplate(const std::wstring& title, short width, short height, WORD items) {
        add(DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
        add(0);  // extended style
        words_.push_back(items);
        for (const short value : {short{0}, short{0}, width, height})
            words_.push_back(static_cast<WORD>(value));
        words_.push_back(0);  // no menu
        words_.push_back(0);  // the standard class
        text(title);
        // DS_SETFONT makes the point size and the font name part of the header; without that style
        // they would be read as the start of the first item.
        words_.push_back(9);
        text(L"MS UI Gothic");
    }

    void item(WORD atom, DWORD style, short x, short y, short width, short height, WORD id,
              const std::wstring& caption = {}) {
        if (words_.size() % 2) words_.push_back(0);  // every item starts on a double word
        add(style | WS_CHILD | WS_VISIBLE);
        add(0);
        for (const short value : {x, y, width, height}) words_.push_back(static_cast<WORD>(value));
        words_.push_back(id);
        // 0xFFFF tells Windows that the next word is the atom of a predefined class, not the text
        // of a class name.
        words_.push_back(0xFFFF);
        words_.push_back(atom);
        text(caption);
        words_.push_back(0);  // no creation data
    }

    // Points into the vector's buffer, so another item call can invalidate it.
    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void add(DWORD value) {
        words_.push_back(LOWORD(value));
        words_.push_back(HIWORD(value));
    }
    // An empty value becomes a single zero word, which an item without a caption still needs.
    void text(const std::wstring& value) {
        words_.insert(words_.end(), value.begin(), value.end());
        words_.push_back(0);
    }

    std::vector<WORD> words_;
};

// The atoms of the system's button, edit and static control classes.
constexpr WORD kButton = 0x0080;
constexpr WORD kEdit = 0x0081;
constexpr WORD kStatic = 0x0082;
constexpr WORD kAnswerId = 1000;

constexpr WORD kWholeTextId = 1001;

// The whole text of a message that its box shows shortened, for the box's Help button.
struct WholeMessage {
    std::wstring title;
    std::wstring text;
};

INT_PTR CALLBACK WholeMessageProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        const auto* whole = reinterpret_cast<const WholeMessage*>(lParam);
        SetWindowTextW(dialog, whole->title.c_str());
        const HWND text = GetDlgItem(dialog, kWholeTextId);
        // Zero stands for the control's largest limit, not for a limit of no text.
        SendMessageW(text, EM_SETLIMITTEXT, 0, 0);
        SetWindowTextW(text, whole->text.c_str());
        return TRUE;
    }
    // Escape and the close button arrive as IDCANCEL. There is nothing to decide here, so both
    // commands end the box alike.
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(dialog, IDOK);
        return TRUE;
    }
    return FALSE;
}

// The Help button of a shortened message's box: the whole text, read-only, in a box of its own.
void CALLBACK ShowWholeMessage(LPHELPINFO help) {
    // This is the pointer that MessageBoxOf put into dwContextHelpId. The message it points to is
    // still alive, since MessageBoxIndirectW has not returned while its Help button can be
    // pressed.
    const auto* whole = reinterpret_cast<const WholeMessage*>(help->dwContextId);
    DialogTemplate form(whole->title, 400, 260, 2);
    form.item(kEdit,
              ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7,
              7, 386, 226, kWholeTextId);
    form.item(kButton, BS_DEFPUSHBUTTON | WS_TABSTOP, 343, 239, 50, 14, IDOK, L"OK");
    // The root window becomes the owner, so it takes no input until the whole text is closed.
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), form.get(),
                            GetAncestor(static_cast<HWND>(help->hItemHandle), GA_ROOT),
                            WholeMessageProc, reinterpret_cast<LPARAM>(whole));
}

// A notice's box with the buttons given. A message too long for the screen shows its start and
// its question, and its Help button the whole text.
int MessageBoxOf(HWND owner, const Notice& notice, UINT buttons) {
    const std::wstring title = Wide(notice.title);
    // The icon number goes into the style bits as it stands, so a notice must carry a message box
    // icon value, such as 48 (0x30, MB_ICONWARNING).
    buttons |= static_cast<UINT>(notice.icon);
    const std::optional<std::u16string> shortened = ShortenedMessage(notice.text, u"「ヘルプ」に");
    if (!shortened) return MessageBoxW(owner, Wide(notice.text).c_str(), title.c_str(), buttons);
    // An edit control needs CR LF. Going to LF first keeps a CR LF already in the text from
    // turning into CR CR LF.
    const WholeMessage whole{title, WithCrLf(WithoutCrLf(Wide(notice.text)))};
    // Named variables hold the text and the title because box keeps bare pointers to them.
    const std::wstring text = Wide(*shortened);
    MSGBOXPARAMSW box{};
    box.cbSize = sizeof box;
    box.hwndOwner = owner;
    box.hInstance = GetModuleHandleW(nullptr);
    box.lpszText = text.c_str();
    box.lpszCaption = title.c_str();
    // Help calls the callback and leaves the box open, so the result is still one of the caller's
    // buttons.
    box.dwStyle = buttons | MB_HELP;
    box.dwContextHelpId = reinterpret_cast<DWORD_PTR>(&whole);
    box.lpfnMsgBoxCallback = ShowWholeMessage;
    return MessageBoxIndirectW(&box);
}

struct InputBoxState {
    // Holds the text the box opens with, and later the text at OK, or nothing after a cancel.
    std::wstring answer;
};

INT_PTR CALLBACK InputBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null until WM_INITDIALOG stores the pointer, and messages can arrive before that, so a new
    // case must not use state without checking it.
    auto* state = reinterpret_cast<InputBoxState*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
        case WM_INITDIALOG: {
            SetWindowLongPtrW(dialog, DWLP_USER, lParam);
            state = reinterpret_cast<InputBoxState*>(lParam);
            const HWND box = GetDlgItem(dialog, kAnswerId);
            SetWindowTextW(box, state->answer.c_str());
            // Selects the whole text, so that typing replaces it.
            SendMessageW(box, EM_SETSEL, 0, -1);
            SetFocus(box);
            // FALSE keeps the focus set above; TRUE would let Windows move it to the first tab
            // stop, the OK button.
            return FALSE;
        }
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) {
                const HWND box = GetDlgItem(dialog, kAnswerId);
                // One unit more for the closing zero, which GetWindowTextW writes but does not
                // count: "abc" needs a buffer of 4 and is cut back to 3.
                std::wstring answer(static_cast<std::size_t>(GetWindowTextLengthW(box)) + 1, L'\0');
                answer.resize(static_cast<std::size_t>(
                    GetWindowTextW(box, answer.data(), static_cast<int>(answer.size()))));
                state->answer = answer;
                EndDialog(dialog, IDOK);
                return TRUE;
            }
            if (LOWORD(wParam) == IDCANCEL) {
                state->answer.clear();
                EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

// The list is pairs of zero-ended strings, closed by one more zero, which c_str() supplies. For
// *.csv it holds the label with (*.csv), a zero, *.csv and a zero.
std::wstring FilterOf(const std::wstring& description, const std::wstring& patterns) {
    return description + L" (" + patterns + L")" + L'\0' + patterns + L'\0';
}

// False also for a path whose attributes cannot be read.
bool IsOrdinaryFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           !(attributes &
             (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
}

enum class FileDialog { Open, Save };

// The system's dialog that chooses a file, starting at suggested, with extension added to a name
// given without one; the path chosen, or none when the person cancelled it or it could not open,
// which it tells.
std::optional<std::wstring> ChooseFile(HWND owner, FileDialog kind, const wchar_t* filter,
                                       const std::wstring& suggested, const wchar_t* extension,
                                       DWORD flags) {
    std::vector<wchar_t> path(32768, L'\0');
    // copy adds no terminator; stopping one unit short leaves the vector's last zero in place.
    suggested.copy(path.data(), path.size() - 1);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.lpstrDefExt = extension;
    dialog.Flags = OFN_HIDEREADONLY | OFN_EXPLORER | OFN_LONGNAMES | flags;
    const bool chosen =
        kind == FileDialog::Save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
    if (chosen) return std::wstring(path.data());
    // The error code is zero after a plain cancel, which therefore shows no message.
    if (const DWORD failure = CommDlgExtendedError())
        ShowNotice(owner, {u"ファイル選択",
                           u"ファイルを選ぶ画面を開けませんでした (" +
                               Utf16(std::to_wstring(failure)) + u")。",
                           48});
    return std::nullopt;
}

}  // namespace

void ShowNotice(HWND owner, const Notice& notice) {
    if (notice.text.empty()) return;
    MessageBoxOf(owner, notice, MB_OK);
}

bool AskYesNo(HWND owner, const Notice& question) {
    // The second button, No, is the default, so Enter alone does not agree.
    return MessageBoxOf(owner, question, MB_YESNO | MB_DEFBUTTON2) == IDYES;
}

int AskYesNoCancel(HWND owner, const Notice& question) {
    // Gives the button's own ID (IDYES, IDNO or IDCANCEL), not an Answer.
    return MessageBoxOf(owner, question, MB_YESNOCANCEL | MB_DEFBUTTON1);
}

Answer AskTableImport(HWND owner, const TablePreview& preview) {
    // With nothing to ask, the caller goes on as if the answer were Yes.
    if (!preview.question.shows()) return Answer::Yes;
    // With conflicts there are three choices and Cancel is the default; without them there are two
    // and No is the default.
    const int answer =
        MessageBoxOf(owner, preview.question,
                     preview.conflicts ? MB_YESNOCANCEL | MB_DEFBUTTON3 : MB_YESNO | MB_DEFBUTTON2);
    // Any other result, such as 0 from a box that could not open, counts as Cancel.
    return answer == IDYES ? Answer::Yes : answer == IDNO ? Answer::No : Answer::Cancel;
}

std::wstring InputBox(HWND owner, const std::wstring& prompt, const std::wstring& title,
                      const std::wstring& answer) {
    // The 4 matches the four item calls below, whose order is also the tab order.
    DialogTemplate form(title, 247, 82, 4);
    form.item(kStatic, SS_LEFT, 7, 7, 176, 44, 0xFFFF, prompt);
    form.item(kButton, BS_DEFPUSHBUTTON | WS_TABSTOP, 190, 7, 50, 14, IDOK, L"OK");
    form.item(kButton, BS_PUSHBUTTON | WS_TABSTOP, 190, 25, 50, 14, IDCANCEL, L"キャンセル");
    form.item(kEdit, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 62, 233, 13, kAnswerId);
    InputBoxState state{answer};
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), form.get(), owner, InputBoxProc,
                            reinterpret_cast<LPARAM>(&state));
    return state.answer;
}

std::optional<std::wstring> ChooseExchangeFile(HWND owner) {
    static constexpr wchar_t kFilter[] = L"Tessaro武将列伝ファイル (*.qdx)\0*.qdx\0";
    for (;;) {
        const std::optional<std::wstring> chosen =
            ChooseFile(owner, FileDialog::Open, kFilter, {}, nullptr, OFN_FILEMUSTEXIST);
        // A cancel leaves the loop too; a folder, hidden or system file shows the notice and asks
        // again.
        if (!chosen || IsOrdinaryFile(*chosen)) return chosen;
        ShowNotice(owner, {u"ファイル選択", u"指定されたファイルは存在しません。", 48});
    }
}

std::optional<std::wstring> ChooseTableToWrite(HWND owner, const std::wstring& suggested,
                                               const std::wstring& extension) {
    // extension comes without a dot: "csv" gives the pattern *.csv here and is passed on bare as
    // the default extension.
    const std::wstring filter = FilterOf(L"表", L"*." + extension);
    return ChooseFile(owner, FileDialog::Save, filter.c_str(), suggested, extension.c_str(),
                      OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST);
}

std::optional<std::wstring> ChooseTableToRead(HWND owner) {
    // Semicolons join the four patterns into a single filter entry, so all these kinds are listed
    // together.
    const std::wstring filter = FilterOf(L"表", L"*.csv;*.tsv;*.json;*.txt");
    return ChooseFile(owner, FileDialog::Open, filter.c_str(), {}, nullptr, OFN_FILEMUSTEXIST);
}
