#pragma once

#include <QIODevice>
#include <functional>

// Fault injection for the steps of a save. Each hook, when set, takes the place of one system
// call; an empty function leaves the call itself.
struct SaveHooks {
    // Writes the bytes into the temporary file; returns the number of bytes written, or -1, as
    // QIODevice::write does.
    std::function<qint64(QIODevice& file, const char* data, qint64 size)> write = {};
    // Renames a file of the folder, the temporary file over the target or the empty temporary
    // file to a second name before anything is written; 0, or -1 with errno set, as renameat
    // does.
    std::function<int(int folder, const char* from, const char* to)> rename = {};
    // Flushes the folder after the rename; 0, or -1 with errno set, as fsync does.
    std::function<int(int folder)> flushFolder = {};
    // Whether the folder's attributes forbid renaming or removing its files (append-only,
    // immutable).
    std::function<bool(int folder)> folderKeepsNames = {};
};

// Installs hooks for its lifetime and then puts back the ones installed before it.
class ScopedSaveHooks {
public:
    explicit ScopedSaveHooks(SaveHooks hooks);
    ~ScopedSaveHooks();
    ScopedSaveHooks(const ScopedSaveHooks&) = delete;
    ScopedSaveHooks& operator=(const ScopedSaveHooks&) = delete;

private:
    SaveHooks previous_;
};

// Removes every hook.
void ResetSaveHooks();
