#pragma once

#include <windows.h>

#include <string>

#include "windows/FormLayout.h"
#include "windows/ManualWindow.h"

class ArchiveRun;
class EditorSession;

// The editor window in plain Win32: the form's controls at their places, each handler reading
// its control, calling the session once and showing what the session answers. The name list
// draws the session's lines and holds no copy of them.
class EditorWindow {
public:
    EditorWindow(EditorSession& session, ArchiveRun& run);
    ~EditorWindow();
    EditorWindow(const EditorWindow&) = delete;
    EditorWindow& operator=(const EditorWindow&) = delete;

    // Creates the window, still hidden, filled and with its first line selected.
    bool create(HINSTANCE instance);
    HWND handle() const { return window_; }
    // Takes the keys that the window handles before the control with the focus sees them: its
    // shortcuts, Tab between the controls, Enter in the search box and in the list. True when the
    // message was handled.
    bool preTranslate(MSG& message);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    template <class Owner>
    friend Owner* OwnerOfWindow(HWND window, UINT message, LPARAM lParam);
    void createControls(HINSTANCE instance);
    HWND control(ControlId id) const { return GetDlgItem(window_, static_cast<int>(id)); }
    void command(int id, int notification);

    void Sub_AddLstName();
    void lstName_Click();
    void GSub_OutDetail();
    void lstName_DblClick();
    void txtRetData_Change(int index);
    void txtRetText_Change();
    void btnSearch_Click();
    void btnRegist_Click();
    void btnDelete_Click();
    void btnImport_Click();
    void btnExport_Click();
    void btnSave_Click();
    void Form_Unload();

    void storeTyped(ControlId box);
    void walkHistory(bool back);
    void findName(bool forward);
    void findInEveryField(bool forward);
    void importRecord(const std::wstring& path);
    void dropFile(const std::wstring& path);
    void importTable(const std::wstring& path);
    void exportTable(const std::wstring& extension);
    void showTableMenu(int x, int y);
    // After the session changed the lines or the selection: the list, the boxes, the caption.
    void showSession();
    void showCaption();
    void showTextFrameCaption();
    void drawLine(const DRAWITEMSTRUCT& item);
    void setInputMode(ControlId box);

    EditorSession& session_;
    ArchiveRun& run_;
    ManualWindow manual_;
    HWND window_ = nullptr;
    HACCEL shortcuts_ = nullptr;
    HFONT formFont_ = nullptr;
    HFONT textFont_ = nullptr;
    int dotsPerInch_ = 96;
    int lineHeight_ = 12;
    bool showing_ = false;             // while the program fills the boxes
    bool searchesEveryField_ = false;  // F3 goes on as the last search went: names or fields
};
