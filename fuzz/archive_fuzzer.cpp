// The archive load on arbitrary containers: it either ends the program with a message or fills
// the state, which then rebuilds into entries that load back to the same records.
#include <QDir>
#include <QFile>
#include <algorithm>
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

// A container may legitimately claim entries of up to 2 GiB, padded with zero bytes; such claims
// are skipped so that the run explores the records instead of the allocator.
bool ClaimsTooMuch(const std::uint8_t* data, std::size_t size) {
    constexpr std::uint64_t kMostUnpacked = 8u << 20;
    const auto value = [&](std::size_t at) {
        return at + 4 <= size ? std::uint64_t{data[at]} << 24 | data[at + 1] << 16 |
                                    data[at + 2] << 8 | data[at + 3]
                              : 0;
    };
    const std::uint64_t firstData = value(280);
    std::uint64_t unpacked = 0;
    for (std::size_t row = 272; row + 12 <= std::min<std::uint64_t>(firstData, size); row += 12)
        unpacked += value(row + 4);
    return unpacked > kMostUnpacked;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (ClaimsTooMuch(data, size)) return 0;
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
