#pragma once

#include "tools/verbs/ToolHost.h"

// The verbs' terminal on the desktop's console platform: UTF-8 on the standard streams, the
// messages as ConsolePlatform shows them.
class DesktopConsole : public ToolConsole {
public:
    void write(std::u16string_view text, ToolStream stream) override;
    void showMessage(std::u16string_view prompt, int buttons, std::u16string_view title) override;
    void showUnexpectedError(std::u16string_view description) override;
    std::unique_ptr<ToolScope> concern(std::u16string_view path) override;
    int failureStatus() const override;
    void setFailureStatus(int status) override;
    [[noreturn]] void endAtOnce() override;
};

// The verbs' files on the desktop's Qt file layer (common/desktop, biography/desktop). The codec
// object of the run is created with it, as the editor's start-up creates it.
class DesktopFiles : public ToolFiles {
public:
    DesktopFiles();
    LoadedArchive loadArchive(const std::u16string& path) override;
    EntryList loadEntries(const std::u16string& path) override;
    Bytes readFile(const std::u16string& path) override;
    void saveFile(const Bytes& bytes, const std::u16string& path, bool refuseLink) override;
    bool isFolder(const std::u16string& path) override;
    bool isSameFile(const std::u16string& a, const std::u16string& b) override;
    bool keepDifferingFile(const std::u16string& path, const Bytes& replacement) override;
    std::unique_ptr<ArchiveWriter> writeArchive(const std::u16string& out, bool force,
                                                bool backup) override;
    bool lockCoversFolder() const override { return true; }
    Bytes encode(const EntryList& entries) override;
    EntryList decode(const Bytes& container) override;
};

// The folders of pack and unpack on QDir and lstat.
class DesktopFolders : public ToolFolders {
public:
    std::vector<std::u16string> binFilesIn(const std::u16string& folder) override;
    std::u16string pathIn(const std::u16string& folder, const std::u16string& name) override;
    bool holdsAnything(const std::u16string& folder) override;
    bool occupied(const std::u16string& path) override;
    void refuseLinkAt(const std::u16string& path) override;
    std::vector<std::u16string> missingFolders(const std::u16string& folder) override;
    bool makeFolders(const std::u16string& folder) override;
    void removeFile(const std::u16string& path) override;
    void removeFolder(const std::u16string& path) override;
};
