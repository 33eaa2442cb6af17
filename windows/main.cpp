// torva.exe: the editor on Windows. It opens bfile.qdt beside itself, as the other editions do.
#include <windows.h>

#include <commctrl.h>

#include "biography/EditorMessages.h"
#include "biography/editor/EditorSession.h"
#include "windows/ArchiveRun.h"
#include "windows/Dialogs.h"
#include "windows/EditorWindow.h"
#include "windows/WideText.h"
#include "windows/WinFiles.h"

// Reads and opens the archive before any window exists, so the notices on failure have no owner
// window and the program ends with 1. Past that point the exit code is 0 unless the window cannot
// be created.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    ArchiveRun run(ProgramDirectory() + L"\\" + Wide(kArchiveFileName));
    FileRead read = ReadWholeFile(run.path());
    if (read.outcome == FileRead::Outcome::Missing) {
        ShowNotice(nullptr,
                   {std::u16string(kInputErrorTitle), u"指定されたファイルは存在しません。", 48});
        return 1;
    }
    if (read.outcome == FileRead::Outcome::Unreadable) {
        ShowNotice(nullptr, {u"予期せぬエラー",
                             u"予期せぬエラーが発生しました。\r\nファイル「" +
                                 std::u16string(kArchiveFileName) +
                                 u"」を読み込めませんでした。\r\nGFnc_ReadFile\r\n",
                             16});
        return 1;
    }
    EditorSession session;
    // A notice with empty text means that the session accepted the archive.
    if (const Notice refusal = session.open(read.bytes, kArchiveFileName); !refusal.text.empty()) {
        ShowNotice(nullptr, refusal);
        return 1;
    }
    // The bytes are moved away here, so this must follow session.open, which still needs them.
    run.remember(std::move(read.bytes));

    // Declared after session and run, the window is destroyed before them.
    EditorWindow window(session, run);
    if (!window.create(instance)) return 1;
    ShowWindow(window.handle(), show);
    MSG message;
    // GetMessageW returns 0 for WM_QUIT and -1 on an error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (window.preTranslate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
