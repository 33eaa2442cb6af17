/*
 * Answers the folder questions of pack and unpack with Win32 attribute lookups and searches,
 * converting names between the tool's text and wide strings. Listings share one loop over a
 * folder's entries, and the callers pick what counts. Creating folders starts from the list of
 * missing ones, built from the innermost outward and then walked backwards. No state is kept
 * between calls.
 */
#include "windows/ToolFolders.h"

#include <windows.h>

#include <algorithm>
#include <functional>

#include "common/Failure.h"
#include "common/FileMessages.h"
#include "windows/WideText.h"
#include "windows/WinFiles.h"

namespace {

// Calls found with every entry of the folder but . and ..; false when it cannot be listed.
bool ForEachEntry(const std::u16string& folder,
                  const std::function<void(const WIN32_FIND_DATAW&)>& found) {
    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileW((Wide(folder) + L"\\*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return false;
    do {
        const std::wstring_view name = entry.cFileName;
        if (name != L"." && name != L"..") found(entry);
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    return true;
}

// Asked without a buffer, GetFullPathNameW returns the length including the closing null; the
// second call returns it without, so the resize drops the null. For C:\a that is 5, then 4.
std::wstring FullPathOf(const std::wstring& path) {
    std::wstring full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
    full.resize(
        GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
    return full;
}

}  // namespace

std::vector<std::u16string> WinToolFolders::binFilesIn(const std::u16string& folder) {
    std::vector<std::u16string> names;
    ForEachEntry(folder, [&names](const WIN32_FIND_DATAW& entry) {
        const std::u16string name = Utf16(entry.cFileName);
        const DWORD skipped = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN;
        if (!(entry.dwFileAttributes & skipped) && !name.starts_with(u'.') &&
            name.ends_with(u".bin"))
            names.push_back(name);
    });
    // The search returns names in the file system's own order; sorting by UTF-16 units makes the
    // result independent of it.
    std::ranges::sort(names);
    return names;
}

std::u16string WinToolFolders::pathIn(const std::u16string& folder, const std::u16string& name) {
    if (folder.empty()) return name;
    const bool separated = folder.ends_with(u'\\') || folder.ends_with(u'/');
    return separated ? folder + name : folder + u'\\' + name;
}

// Hidden entries count here, unlike in binFilesIn. A folder that cannot be listed gives false.
bool WinToolFolders::holdsAnything(const std::u16string& folder) {
    bool any = false;
    ForEachEntry(folder, [&any](const WIN32_FIND_DATAW&) { any = true; });
    return any;
}

bool WinToolFolders::occupied(const std::u16string& path) {
    // The attributes are those of a link itself, so a link whose target is gone still counts as
    // occupied.
    return GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

void WinToolFolders::refuseLinkAt(const std::u16string& path) {
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        RaiseFileFailure(CannotWriteText(path));
}

// Climbs from the full path to the first ancestor that exists, innermost folder first: with only
// the drive present, C:\a\b gives C:\a\b, then C:\a.
std::vector<std::u16string> WinToolFolders::missingFolders(const std::u16string& folder) {
    std::vector<std::u16string> missing;
    std::wstring path = FullPathOf(Wide(folder));
    while (!path.empty() && !occupied(Utf16(path))) {
        missing.push_back(Utf16(path));
        const std::wstring parent = FolderOf(path);
        if (parent == path || parent == L".") break;
        path = parent;
    }
    return missing;
}

bool WinToolFolders::makeFolders(const std::u16string& folder) {
    std::vector<std::u16string> missing = missingFolders(folder);
    // CreateDirectoryW makes one level only, so parents come first. Its results are ignored
    // because the attribute check below decides, even when another process made a folder
    // meanwhile.
    for (auto each = missing.rbegin(); each != missing.rend(); ++each)
        CreateDirectoryW(Wide(*each).c_str(), nullptr);
    const DWORD attributes = GetFileAttributesW(Wide(folder).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void WinToolFolders::removeFile(const std::u16string& path) {
    DeleteFileW(Wide(path).c_str());
}

void WinToolFolders::removeFolder(const std::u16string& path) {
    RemoveDirectoryW(Wide(path).c_str());
}
