// read-message-box TITLE OUT: writes to OUT, in UTF-8, what the visible message box with that title
// shows, for the end-to-end test: its title, its text, then a line "buttons:" with the ids of its
// buttons in order (6 はい, 7 いいえ, 2 キャンセル, 1 OK) and the id of the default one after
// "default".
// Exits 1 when there is no such box.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/Utf8.h"

namespace {

struct Box {
    std::wstring text;
    std::vector<int> buttons;
    int defaultButton = 0;
};

std::wstring TextOf(HWND window) {
    std::vector<wchar_t> text(65536, L'\0');
    DWORD_PTR length = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                        SMTO_ABORTIFHUNG, 5000, &length);
    return std::wstring(text.data(), length);
}

BOOL CALLBACK ReadControl(HWND control, LPARAM into) {
    Box& box = *reinterpret_cast<Box*>(into);
    wchar_t className[32] = {};
    GetClassNameW(control, className, 32);
    const auto style = static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE));
    if (lstrcmpiW(className, L"Button") == 0) {
        const int id = GetDlgCtrlID(control);
        box.buttons.push_back(id);
        if ((style & 0x0F) == BS_DEFPUSHBUTTON) box.defaultButton = id;
    } else if (lstrcmpiW(className, L"Static") == 0 && (style & SS_TYPEMASK) != SS_ICON) {
        box.text += TextOf(control);
    }
    return TRUE;
}

}  // namespace

int wmain(int argumentCount, wchar_t** arguments) {
    if (argumentCount != 3) return 2;
    const HWND found = FindWindowW(L"#32770", arguments[1]);
    if (!found || !IsWindowVisible(found)) return 1;
    Box box;
    EnumChildWindows(found, ReadControl, reinterpret_cast<LPARAM>(&box));
    std::wstring report = std::wstring(arguments[1]) + L"\n" + box.text + L"\nbuttons:";
    for (const int id : box.buttons) report += L" " + std::to_wstring(id);
    report += L" default " + std::to_wstring(box.defaultButton) + L"\n";
    std::u16string text;
    for (const wchar_t unit : report)
        if (unit != L'\r') text += static_cast<char16_t>(unit);
    const std::string bytes = ToUtf8(text);
    FILE* out = _wfopen(arguments[2], L"wb");
    if (!out) return 2;
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
    return 0;
}
