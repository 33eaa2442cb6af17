// The archive load on arbitrary containers: it either ends the program with a message or fills
// the state, which then rebuilds into entries that load back to the same records.
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdlib>

#include "biography/Archive.h"
#include "biography/ModTorva.h"
#include "common/Platform.h"

namespace {

struct ProgramEnded {};

// Messages are dropped; ending the program unwinds back to the target.
class EndingPlatform : public Platform {
public:
    int messageBox(const QString&, int, const QString&) override { return 1; }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    OpenFileOutcome openFileDialog(const OpenFileRequest&) override { return {}; }
    [[noreturn]] void endProgram() override { throw ProgramEnded{}; }
};

const QString& ArchivePath() {
    static const QString path =
        QDir::temp().filePath(QStringLiteral("archive_fuzzer_%1.qdt").arg(getpid()));
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static EndingPlatform platform;
    InstallPlatform(&platform);
    {
        QFile file(ArchivePath());
        if (!file.open(QIODevice::WriteOnly)) std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    try {
        LoadArchiveFrom(ArchivePath());
    } catch (const ProgramEnded&) {
        if (!gRetBlocks.empty() || !gHeadEntry.empty()) std::abort();  // all or nothing
        return 0;
    }
    const std::vector<RetBlock> loaded = gRetBlocks;
    EntryList rebuilt;
    try {
        rebuilt = Fnc_PutData();
    } catch (const std::exception&) {
        return 0;  // records moved to the normal layout may no longer fit a block
    }
    try {
        Sub_ReadData(rebuilt);
    } catch (const ProgramEnded&) {
        std::abort();
    }
    for (std::size_t k = 0; k < loaded.size(); ++k) {
        if (gRetBlocks[k].Records != loaded[k].Records) std::abort();
    }
    return 0;
}
