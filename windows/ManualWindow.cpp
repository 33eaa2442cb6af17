/*
 * Shows the manual in one window that is built on demand and thrown away when closed. The first
 * request reads the file, creates the window and fills a read-only edit control; a later one
 * brings the open window forward. The window and text handles double as the open state: WM_DESTROY
 * clears them, so the next request reads the file afresh. The message loop must offer each message
 * to preTranslate before dispatching it, as Escape otherwise goes straight to the edit control.
 */
#include "windows/ManualWindow.h"

#include <imm.h>

#include "biography/EditorMessages.h"
#include "common/Notice.h"
#include "common/Utf8.h"
#include "windows/BoxText.h"
#include "windows/Dialogs.h"
#include "windows/WideText.h"
#include "windows/WinFiles.h"
#include "windows/WindowClass.h"

namespace {

constexpr wchar_t kClassName[] = L"TorvaManual";
constexpr int kTextId = 1;

// The manual's UTF-8 with the line breaks that an edit control shows, whichever the file has.
std::wstring ShownManual(const Bytes& file) {
    const std::u16string text =
        DecodeUtf8Replacing({reinterpret_cast<const char*>(file.data()), file.size()});
    return WithCrLf(WithoutCrLf(Wide(text)));
}

}  // namespace

ManualWindow::~ManualWindow() {
    // The window goes before the font, because its edit control draws with that font. If the
    // window was already destroyed along with its owner, WM_DESTROY has cleared the handle and
    // nothing is destroyed twice.
    if (window_) DestroyWindow(window_);
    if (font_) DeleteObject(font_);
}

void ManualWindow::show(HWND editor) {
    if (window_) {
        ShowWindow(window_, IsIconic(window_) ? SW_RESTORE : SW_SHOW);
        SetForegroundWindow(window_);
        SetFocus(text_);
        return;
    }
    // The file is read before anything is created, so a failure leaves no empty window behind.
    const std::wstring path = ProgramDirectory() + L"\\" + Wide(kManualFileName);
    const FileRead read = ReadWholeFile(path);
    if (read.outcome != FileRead::Outcome::Read) {
        ShowNotice(editor,
                   {std::u16string(kProcessErrorTitle), ManualUnreadableMessage(Utf16(path)), 48});
        return;
    }

    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(editor, GWLP_HINSTANCE));
    RegisterWindowClass(instance, Procedure, kClassName, COLOR_WINDOW);
    const int dotsPerInch = ScreenDotsPerInch();
    // The font outlives the window and is reused at the next opening. The negative height asks for
    // a character height of 10 points: at 96 dots per inch MulDiv(10, 96, 72) gives 13 pixels.
    if (!font_)
        font_ = CreateFontW(-MulDiv(10, dotsPerInch, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                            SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                            DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, L"ＭＳ ゴシック");
    // The last argument hands this object to the window procedure. Messages already arrive during
    // this call, while text_ is still null, which is why the handlers test it.
    window_ = CreateWindowExW(0, kClassName, Wide(kManualTitle).c_str(), WS_OVERLAPPEDWINDOW,
                              CW_USEDEFAULT, CW_USEDEFAULT, MulDiv(720, dotsPerInch, 96),
                              MulDiv(640, dotsPerInch, 96), editor, nullptr, instance, this);
    if (!window_) return;
    text_ =
        CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", nullptr,
                        WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY |
                            ES_AUTOVSCROLL | ES_NOHIDESEL,
                        0, 0, 0, 0, window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kTextId)),
                        instance, nullptr);
    SendMessageW(text_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    // Read-only text takes no input method.
    ImmAssociateContext(text_, nullptr);
    SendMessageW(text_, EM_SETLIMITTEXT, 0, 0);
    SetWindowTextW(text_, ShownManual(read.bytes).c_str());
    RECT client{};
    GetClientRect(window_, &client);
    // The edit control was created with no size, so it is fitted to the client area here; later
    // changes come through WM_SIZE. No repaint is asked for, as the window is still hidden.
    MoveWindow(text_, 0, 0, client.right, client.bottom, FALSE);
    ShowWindow(window_, SW_SHOW);
    SetFocus(text_);
}

bool ManualWindow::owns(const MSG& message) const {
    return window_ && (message.hwnd == window_ || IsChild(window_, message.hwnd));
}

bool ManualWindow::preTranslate(const MSG& message) {
    if (!owns(message) || message.message != WM_KEYDOWN || message.wParam != VK_ESCAPE)
        return false;
    // WM_DESTROY is handled inside this call, so both handles are null when it returns.
    DestroyWindow(window_);
    return true;
}

LRESULT CALLBACK ManualWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A message that comes before the window has its object finds no owner and gets the default
    // handling.
    auto* self = OwnerOfWindow<ManualWindow>(window, message, lParam);
    return self ? self->handle(window, message, wParam, lParam)
                : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT ManualWindow::handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            if (text_) MoveWindow(text_, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
            return 0;
        // When the frame receives the focus it passes it on, so that the keys scroll the text.
        case WM_SETFOCUS:
            if (text_) SetFocus(text_);
            return 0;
        case WM_CTLCOLORSTATIC:  // a read-only edit control: drawn as a page, not greyed
            SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
            // This brush belongs to the system, so it must not be deleted.
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
        case WM_DESTROY:
            window_ = nullptr;
            text_ = nullptr;
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
