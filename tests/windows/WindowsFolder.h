/*
 * Gives a Windows test a folder of its own on the real disk, with plain calls to fill it and look
 * into it. The constructor makes the folders, operator/ turns a name into a full path inside, and
 * the static calls take such full paths. The destructor deletes the whole tree, so handles to
 * files inside must be closed before the object ends.
 */
#pragma once

#include <windows.h>

#include <string>

#include "common/Bytes.h"
#include "windows/WinFiles.h"

// A new, empty folder named 「ゲーム\改造」 under a fresh folder of the temporary folder,
// removed with everything in it at the end.
class WindowsFolder {
public:
    WindowsFolder() {
        wchar_t temporary[MAX_PATH];
        GetTempPathW(MAX_PATH, temporary);
        static int count = 0;
        // The process id keeps test programs that run side by side apart, and the counter keeps
        // the folders of one process apart: process 1234 gets torva-test-1234-1, then
        // torva-test-1234-2.
        root_ = std::wstring(temporary) + L"torva-test-" + std::to_wstring(GetCurrentProcessId()) +
                L"-" + std::to_wstring(++count);
        // Made from the outside in, because CreateDirectoryW makes only the last folder of a path.
        CreateDirectoryW(root_.c_str(), nullptr);
        CreateDirectoryW((root_ + L"\\ゲーム").c_str(), nullptr);
        path_ = root_ + L"\\ゲーム\\改造";
        CreateDirectoryW(path_.c_str(), nullptr);
    }
    ~WindowsFolder() { Remove(root_); }
    // Not copyable, since the end of one copy would delete the folder that the other still uses.
    WindowsFolder(const WindowsFolder&) = delete;
    WindowsFolder& operator=(const WindowsFolder&) = delete;

    std::wstring operator/(const std::wstring& name) const { return path_ + L"\\" + name; }

    // Replaces what the file held. Share mode 0 means that it can be opened only while nobody else
    // has it open.
    static void Write(const std::wstring& path, const Bytes& bytes) {
        const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        CloseHandle(file);
    }
    static Bytes Read(const std::wstring& path) { return ReadWholeFile(path).bytes; }
    // True for a folder as well as for a file.
    static bool Exists(const std::wstring& path) {
        return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    }
    // The names in the folder, but for . and .., in the order Windows lists them.
    std::wstring names() const {
        std::wstring all;
        WIN32_FIND_DATAW found;
        const HANDLE search = FindFirstFileW((path_ + L"\\*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) return all;
        do {
            const std::wstring name = found.cFileName;
            // Joined by single spaces with none in front, e.g. "bfile.qdt bfile.qdt.bak"; an empty
            // folder gives an empty string.
            if (name != L"." && name != L"..") all += (all.empty() ? L"" : L" ") + name;
        } while (FindNextFileW(search, &found));
        FindClose(search);
        return all;
    }

private:
    // Empties the folder first, calling itself for each subfolder, because RemoveDirectoryW takes
    // only an empty one.
    static void Remove(const std::wstring& folder) {
        WIN32_FIND_DATAW found;
        const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = found.cFileName;
                if (name == L"." || name == L"..") continue;
                const std::wstring path = folder + L"\\" + name;
                // DeleteFileW refuses a read-only file, and some tests leave one.
                SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    Remove(path);
                else
                    DeleteFileW(path.c_str());
            } while (FindNextFileW(search, &found));
            // Closed before the folder is removed, as an open search keeps the folder in use.
            FindClose(search);
        }
        RemoveDirectoryW(folder.c_str());
    }

    std::wstring root_;
    std::wstring path_;
};
