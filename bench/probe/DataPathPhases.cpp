/*
 * Takes the archive file through reading, decoding, parsing and hashing once each, then gets the
 * two fonts, and prints what each step took. One Stopwatch spans the run: lap() returns the
 * milliseconds since the lap before and starts the next, so a step is charged with whatever ran
 * between two calls. A lap must therefore directly follow the step it measures.
 */
#include "DataPathPhases.h"

#include <chrono>
#include <cstdio>

#include "app/EditorFonts.h"
#include "biography/ArchiveBytes.h"
#include "biography/desktop/ArchiveFingerprint.h"
#include "biography/desktop/clsLS11.h"
#include "common/desktop/FileIo.h"
#include "common/desktop/ProgramDirectory.h"

namespace {

class Stopwatch {
public:
    double lap() {
        const auto now = std::chrono::steady_clock::now();
        const std::chrono::duration<double, std::milli> took = now - last_;
        last_ = now;
        return took.count();
    }

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

}  // namespace

void PrintDataPathPhases(const char* directory) {
    SetProgramDirectory(QString::fromLocal8Bit(directory));
    Stopwatch watch;
    const Bytes file = GFnc_ReadFile(QStringLiteral("bfile.qdt"), true);
    const double read = watch.lap();
    clsLS11 codec;
    EntryList entries = codec.DecodeLS11(file);
    const double decode = watch.lap();
    // Moved, so that the parse time holds no copy of the decoded entries.
    const LoadedArchive archive = ReadArchiveEntries(std::move(entries));
    const double parse = watch.lap();
    const ArchiveFingerprint fingerprint = FingerprintOf(file);
    const double hash = watch.lap();
    const QFont fonts[] = {EditorFont(), BiographyFont()};
    const double font = watch.lap();
    std::printf(
        "read %.2f decode %.2f parse %.2f fingerprint %.2f fonts %.2f ms (%zu blocks%s)\n", read,
        decode, parse, hash, font, archive.blocks.size(),
        fingerprint.size == file.size() && !fonts[0].family().isEmpty() ? "" : ", no fingerprint");
}
