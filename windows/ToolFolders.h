#pragma once

#include "tools/verbs/ToolHost.h"

// The folders of pack and unpack in torva-archive.exe, by wide names; a path in a folder is
// joined with a backslash.
class WinToolFolders : public ToolFolders {
public:
    // Ordinary files only, neither hidden (by attribute or a leading dot) nor folders, whose
    // names end in .bin exactly (a short name's match of *.bin is no .bin file).
    std::vector<std::u16string> binFilesIn(const std::u16string& folder) override;
    std::u16string pathIn(const std::u16string& folder, const std::u16string& name) override;
    bool holdsAnything(const std::u16string& folder) override;
    bool occupied(const std::u16string& path) override;
    // A reparse point (a symbolic link or a junction) at path.
    void refuseLinkAt(const std::u16string& path) override;
    std::vector<std::u16string> missingFolders(const std::u16string& folder) override;
    bool makeFolders(const std::u16string& folder) override;
    void removeFile(const std::u16string& path) override;
    void removeFolder(const std::u16string& path) override;
};
