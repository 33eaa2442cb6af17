#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "biography/ArchiveBytes.h"
#include "codec/EntryList.h"
#include "common/Bytes.h"

// What the verbs of torva-archive need from the system they run on. Paths are the user's own
// names, as UTF-16; each system takes them as its files take names. The Linux tool implements
// these on its Qt file layer, the Windows tool on wide-character Win32 calls.

enum class ToolStream { Output, Error };

// Lives as long as the messages of a step concern one file (ToolConsole::concern).
class ToolScope {
public:
    virtual ~ToolScope() = default;
};

// The terminal: what a verb prints, the messages, the exit status.
class ToolConsole {
public:
    virtual ~ToolConsole() = default;

    // Writes text to the stream as it is.
    virtual void write(std::u16string_view text, ToolStream stream) = 0;
    // Shows a message as the command line shows one: a line on standard error, with the
    // concerned file. Icon and buttons as the editor's message-box codes; the command line
    // answers no question.
    virtual void showMessage(std::u16string_view prompt, int buttons,
                             std::u16string_view title) = 0;
    // The unexpected-error report, naming the procedure entered last.
    virtual void showUnexpectedError(std::u16string_view description) = 0;
    // Names, while the scope lives, the file that the messages of the current step concern; a
    // failure leaving the step keeps it named for whoever reports the failure.
    virtual std::unique_ptr<ToolScope> concern(std::u16string_view path) = 0;

    // The exit status of a run that fails: 1 unless a verb sets another.
    virtual int failureStatus() const = 0;
    virtual void setFailureStatus(int status) = 0;
    // Ends the program at once with the failure status.
    [[noreturn]] virtual void endAtOnce() = 0;
};

// What a verb that replaces an archive holds for its run: the lock on it, the fingerprint of the
// file as it was when the run started, the backups.
class ArchiveWriter {
public:
    virtual ~ArchiveWriter() = default;
    // Refuses an archive that no save could replace, then keeps its backups; a backup that cannot
    // be written is a Failure, with nothing replaced.
    virtual void keepBackups() = 0;
    // Saves the archive as the editor saves, its backups kept once it is encoded; a failure is
    // told and gives false, with the file and its backups as they were. A block too long is
    // raised (BlockTooLong) for the verb to tell.
    virtual bool save(LoadedArchive& archive) = 0;
    // The backups written, .bak first.
    virtual std::vector<std::u16string> backupsWritten() const = 0;
};

// The files of the verbs that read and write archives and tables.
class ToolFiles {
public:
    virtual ~ToolFiles() = default;

    // The archive at path, with the load's messages; a load that fails ends the program.
    virtual LoadedArchive loadArchive(const std::u16string& path) = 0;
    // The entries of the container at path, as they are, with the load's messages.
    virtual EntryList loadEntries(const std::u16string& path) = 0;
    // A whole file. No ordinary file there: "指定されたファイルは存在しません。" and the end; a
    // file empty or unreadable is a Failure.
    virtual Bytes readFile(const std::u16string& path) = 0;
    // Replaces the file at path safely (a temporary, flushed, renamed over it); a failure is a
    // Failure naming path, with the old file whole. With refuseLink a link at the name fails it.
    virtual void saveFile(const Bytes& bytes, const std::u16string& path,
                          bool refuseLink = false) = 0;
    virtual bool isFolder(const std::u16string& path) = 0;
    // Whether a and b name the same existing file, through links alike.
    virtual bool isSameFile(const std::u16string& a, const std::u16string& b) = 0;
    // Keeps a file at path that differs from replacement as path.bak; whether it kept one.
    virtual bool keepDifferingFile(const std::u16string& path, const Bytes& replacement) = 0;
    // Takes the lock on the archive at out for as long as the writer lives, before anything is
    // read. While another writer holds it, tells so and raises FailureReported, unless force.
    virtual std::unique_ptr<ArchiveWriter> writeArchive(const std::u16string& out, bool force,
                                                        bool backup) = 0;
    // Whether the lock of writeArchive is one for the archive's whole folder (so that two
    // archives in one folder count as one), not one for the archive alone.
    virtual bool lockCoversFolder() const = 0;
    // The container codec of the run.
    virtual Bytes encode(const EntryList& entries) = 0;
    virtual EntryList decode(const Bytes& container) = 0;
};

// The folders of pack and unpack.
class ToolFolders {
public:
    virtual ~ToolFolders() = default;

    // The names of the ordinary files of folder that end in .bin, in plain code-unit order.
    virtual std::vector<std::u16string> binFilesIn(const std::u16string& folder) = 0;
    // The path of name in folder.
    virtual std::u16string pathIn(const std::u16string& folder, const std::u16string& name) = 0;
    // Whether folder exists and holds anything, hidden files too.
    virtual bool holdsAnything(const std::u16string& folder) = 0;
    // Whether anything, even a dangling link, stands at path.
    virtual bool occupied(const std::u16string& path) = 0;
    // Fails as a save that refuses links fails when a link stands at path.
    virtual void refuseLinkAt(const std::u16string& path) = 0;
    // The folders that creating folder creates, deepest first.
    virtual std::vector<std::u16string> missingFolders(const std::u16string& folder) = 0;
    // Creates folder and its parents; false when it could not.
    virtual bool makeFolders(const std::u16string& folder) = 0;
    virtual void removeFile(const std::u16string& path) = 0;
    virtual void removeFolder(const std::u16string& path) = 0;
};

// The system as the verbs see it; folders is null where pack and unpack are not offered.
struct Tool {
    ToolConsole& console;
    ToolFiles& files;
    ToolFolders* folders = nullptr;
};
