#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/Failure.h"
#include "tools/verbs/ToolHost.h"

class WinToolConsole;

// What tells, from one look, whether the file at a name is still the very one seen before: its
// volume and file index (a save that replaces the file gives it a new one), its size and the
// time of its last write.
struct WinFileIdentity {
    std::uint32_t volume = 0;
    std::uint64_t index = 0;
    std::uint64_t size = 0;
    std::uint64_t written = 0;

    bool operator==(const WinFileIdentity&) const = default;
};
// The identity of the file at path; nullopt when there is none.
std::optional<WinFileIdentity> IdentityAt(const std::wstring& path);

// Raised by a save of the archive that an ArchiveWriter guards when the file was found changed
// right before the rename; nothing was written.
class ArchiveChangedBeforeSave : public Failure {
public:
    explicit ArchiveChangedBeforeSave(std::u16string_view path);
};

// The files of torva-archive.exe by their wide names, on windows/WinFiles.
class WinToolFiles : public ToolFiles {
public:
    explicit WinToolFiles(WinToolConsole& console) : console_(console) {}

    LoadedArchive loadArchive(const std::u16string& path) override;
    EntryList loadEntries(const std::u16string& path) override;
    Bytes readFile(const std::u16string& path) override;
    void saveFile(const Bytes& bytes, const std::u16string& path, bool refuseLink) override;
    bool isFolder(const std::u16string& path) override;
    bool isSameFile(const std::u16string& a, const std::u16string& b) override;
    bool keepDifferingFile(const std::u16string& path, const Bytes& replacement) override;
    std::unique_ptr<ArchiveWriter> writeArchive(const std::u16string& out, bool force,
                                                bool backup) override;
    bool lockCoversFolder() const override { return false; }
    Bytes encode(const EntryList& entries) override;
    EntryList decode(const Bytes& container) override;

    // While set, a save of path replaces it only if it still has the identity given (none: no
    // file there), checked right before the move; otherwise it raises ArchiveChangedBeforeSave
    // and writes nothing.
    void guard(const std::u16string& path, std::optional<WinFileIdentity> expected);
    void unguard() { guarded_.reset(); }

private:
    struct Guard {
        std::u16string path;
        std::optional<WinFileIdentity> expected;
    };
    EntryList decodeRaisingOn(const Bytes& container, bool raiseUndecodable);
    [[noreturn]] void endUnopened(const std::exception& failure);

    WinToolConsole& console_;
    std::optional<Guard> guarded_;
};
