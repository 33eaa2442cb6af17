#pragma once

#include <windows.h>

#include <optional>
#include <string>

struct Notice;
struct TablePreview;
enum class Answer;

// The editor's modal boxes on Win32.

// A notice as a message box with one OK button, its title, text and icon code (16, 48 and 64
// are the message box's own icon flags); a notice without text shows nothing.
void ShowNotice(HWND owner, const Notice& notice);
// A question with Yes and No, No the default; true for Yes.
bool AskYesNo(HWND owner, const Notice& question);
// A question with Yes, No and Cancel, Yes the default: IDYES, IDNO or IDCANCEL.
int AskYesNoCancel(HWND owner, const Notice& question);
// The question of a table's preview: Yes and No, No the default, or for a patch with conflicts
// Yes, No and Cancel, Cancel the default (and the answer of Escape). Yes where the preview asks
// nothing.
Answer AskTableImport(HWND owner, const TablePreview& preview);

// The one-line input box: prompt, title and the answer filled in; OK gives the answer, Cancel
// and the close box an empty one.
std::wstring InputBox(HWND owner, const std::wstring& prompt, const std::wstring& title,
                      const std::wstring& answer);

// The open dialog of 取込: one existing ordinary file of the filter's kind, asked again while
// the file chosen is not one ("指定されたファイルは存在しません。", 48, "ファイル選択"); nullopt
// when the user cancels or the dialog fails (the failure told, with the same title).
std::optional<std::wstring> ChooseExchangeFile(HWND owner);

// The file dialogs of the tables: where to write a table of the format given (its extension,
// "csv", "tsv" or "json"), offered as suggested in the folder of the program, and which table to
// read. nullopt when the user cancels.
std::optional<std::wstring> ChooseTableToWrite(HWND owner, const std::wstring& suggested,
                                               const std::wstring& extension);
std::optional<std::wstring> ChooseTableToRead(HWND owner);
