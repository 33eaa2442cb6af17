/*
 * Splits paths, reads whole files and replaces file content through a temporary file beside the
 * target. A save writes, flushes and closes the temporary file before moving it over the old one,
 * so the old content stays in place until the move. The save and the cleanup of leftovers share
 * one name pattern, the prefix plus a fixed count of random characters, and must change together.
 * Failures come back as return values rather than exceptions of this code's own.
 */
#include "windows/WinFiles.h"

#include <windows.h>

#include <algorithm>
#include <random>

namespace {

// Both the naming of temporaries and the check for leftovers use this length; after a change,
// files left under the old length are no longer recognised.
constexpr std::size_t kRandomLength = 12;
constexpr std::wstring_view kAlphabet =
    L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::size_t NameStart(const std::wstring& path) {
    const std::size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? 0 : separator + 1;
}

std::wstring RandomLetters() {
    std::random_device device;
    // The upper bound is inclusive, hence the minus one: 62 characters give indexes 0 to 61.
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::wstring letters;
    for (std::size_t i = 0; i < kRandomLength; ++i) letters += kAlphabet[pick(device)];
    return letters;
}

bool IsLetterOrDigit(wchar_t unit) {
    return kAlphabet.find(unit) != std::wstring_view::npos;
}

class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    // Closes early where the caller needs the result. The handle is marked invalid afterwards, so
    // the destructor does not close it again; closing an invalid one counts as success.
    bool close() {
        const bool closed = !valid() || CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

bool WriteAll(HANDLE file, const Bytes& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        // WriteFile takes a 32-bit count, so large content goes out in pieces of at most 1 MiB. A
        // write of no bytes counts as failure, or the loop would never end.
        const DWORD chunk =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1u << 20));
        DWORD done = 0;
        if (!WriteFile(file, bytes.data() + written, chunk, &done, nullptr) || done == 0)
            return false;
        written += done;
    }
    return true;
}

}  // namespace

std::wstring ProgramDirectory() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A path that does not fit is cut and the buffer's full size returned, so only a smaller
        // length means a whole path. Otherwise the buffer doubles, from 260 to 520 and on.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return FolderOf(path);
}

// A bare name gives a dot, the current folder. C:\a\b gives C:\a, and C:\a gives C: without its
// backslash.
std::wstring FolderOf(const std::wstring& path) {
    const std::size_t start = NameStart(path);
    return start == 0 ? L"." : path.substr(0, start - 1);
}

std::wstring NameOf(const std::wstring& path) {
    return path.substr(NameStart(path));
}

FileRead ReadWholeFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return {FileRead::Outcome::Missing, {}};
    // Sharing everything lets the read succeed while another program has the file open for
    // writing, provided that program shares reading.
    Handle file(CreateFileW(path.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    if (!file.valid() || !GetFileSizeEx(file.get(), &size) || size.QuadPart < 0)
        return {FileRead::Outcome::Unreadable, {}};
    Bytes bytes(static_cast<std::size_t>(size.QuadPart));
    std::size_t read = 0;
    while (read < bytes.size()) {
        const DWORD chunk =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - read, 1u << 20));
        DWORD done = 0;
        if (!ReadFile(file.get(), bytes.data() + read, chunk, &done, nullptr))
            return {FileRead::Outcome::Unreadable, {}};
        // The file became shorter after its size was taken; the resize below drops the unread
        // tail.
        if (done == 0) break;
        read += done;
    }
    bytes.resize(read);
    return {FileRead::Outcome::Read, std::move(bytes)};
}

std::wstring SaveTemporaryPrefix(const std::wstring& path) {
    return L"." + NameOf(path) + L".torva-tmp-";
}

bool ReplaceFileContent(const std::wstring& path, const Bytes& bytes,
                        const std::function<bool()>& mayReplace) {
    // Windows refuses to move a file over a read-only one, and Wine does not: both refuse here,
    // before anything is written.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return false;
    // Unlike FolderOf, this keeps the trailing separator and is empty for a bare name, so a file
    // name can be appended directly.
    const std::wstring folder = path.substr(0, NameStart(path));
    std::wstring temporary;
    HANDLE created = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 16 && created == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = folder + SaveTemporaryPrefix(path) + RandomLetters();
        created = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
        // Only a name already taken is worth another try, up to 16 in all; other errors would
        // recur.
        if (created == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) return false;
    }
    Handle file(created);
    if (!file.valid()) return false;
    const bool complete = WriteAll(file.get(), bytes) && FlushFileBuffers(file.get());
    // The close comes first because the file was opened without sharing, so neither the move nor
    // the delete could succeed while it is open. mayReplace is asked only after a complete write,
    // as late as possible before the move.
    if (!file.close() || !complete || (mayReplace && !mayReplace()) ||
        !MoveFileExW(temporary.c_str(), path.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}

void RemoveLeftoverTemporaries(const std::wstring& path) {
    const std::wstring folder = path.substr(0, NameStart(path));
    const std::wstring prefix = SaveTemporaryPrefix(path);
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + prefix + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring_view name = found.cFileName;
        // The search can also match short names, so the long name is checked in full. The length
        // test must come first: it keeps the iterator past the prefix within the name. For
        // bfile.qdt the prefix has 21 characters, so a leftover has 33.
        const bool leftover = name.size() == prefix.size() + kRandomLength &&
                              name.starts_with(prefix) &&
                              std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()),
                                          name.end(), IsLetterOrDigit) &&
                              !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
        if (leftover) DeleteFileW((folder + std::wstring(name)).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}
