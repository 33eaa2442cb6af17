// The editor's archive load on arbitrary containers: it either ends the program with a message
// or fills the state, which then rebuilds into entries that load back to the same records.
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdlib>

#include "biography/desktop/Archive.h"
#include "biography/desktop/ModTorva.h"
#include "fuzz/FuzzLimits.h"
#include "tests/support/ProgramStateGuard.h"
#include "tests/support/RecordingPlatform.h"

namespace {

// A program directory of this process's own, made once.
const QString& ProgramDirectory() {
    static const QString path = [] {
        const QString name = QStringLiteral("archive_fuzzer_%1").arg(getpid());
        if (!QDir::temp().mkpath(name)) std::abort();
        return QDir::temp().filePath(name);
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (ClaimedBytes(data, size) > kMaxClaimedBytes) return 0;
    static RecordingPlatform platform;
    platform.messages.clear();
    const ProgramStateGuard state(ProgramDirectory());
    gCodec = std::make_unique<clsLS11>();
    {
        // A new file each time: ext4 flushes a file cut to nothing when it is closed, which took
        // a third of the run.
        QFile file(QDir(ProgramDirectory()).filePath(QStringLiteral("bfile.qdt")));
        file.remove();
        if (!file.open(QIODevice::WriteOnly)) std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    try {
        Sub_ReadBfile({});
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
