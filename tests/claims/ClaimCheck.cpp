// Run with the address space limited to 2 GiB. Sixteen entries that claim 256 MiB each, from a
// container of a few hundred bytes, get the out-of-memory report without the memory ever being
// touched; two entries that claim 64 MiB each decode as usual.
#include <sys/resource.h>

#include <QStringList>
#include <cstdio>
#include <string_view>

#include "biography/desktop/clsLS11.h"
#include "tests/support/RecordingPlatform.h"

namespace {

void AppendBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Every entry reads the same packed byte 0x00: four literals of index 0.
Bytes Claiming(std::uint32_t entries, std::uint32_t unpackedSize) {
    Bytes container(16 + 256, 0);
    const std::uint32_t data = 276 + 12 * entries;
    for (std::uint32_t k = 0; k < entries; ++k) {
        AppendBigEndian(container, 1);
        AppendBigEndian(container, unpackedSize);
        AppendBigEndian(container, data);
    }
    AppendBigEndian(container, 0);
    container.push_back(0x00);
    return container;
}

long PeakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int failures = 0;

void Check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "FAIL: %s\n", what);
    ++failures;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

int main(int argc, char** argv) {
    // The sanitizers cannot start under the limit; the test asks first.
    if (argc > 1 && std::string_view(argv[1]) == "--sanitized") return kSanitized ? 0 : 1;
    RecordingPlatform platform;
    const long residentBefore = PeakResidentKiB();
    try {
        clsLS11().DecodeLS11(Claiming(16, 256u << 20));
        Check(false, "a claim of 4 GiB decoded under a limit of 2 GiB");
    } catch (const ProgramEnded&) {
    }
    Check(PeakResidentKiB() - residentBefore < 64 * 1024,
          "the refused claim was allocated before it was refused");
    Check(platform.messages.size() == 1, "one report");
    if (!platform.messages.empty()) {
        const QStringList lines = platform.messages[0].prompt.split(QStringLiteral("\r\n"));
        Check(lines.size() == 4 && lines[1] == QStringLiteral("メモリが不足しています。"),
              "the report names the lack of memory");
        Check(lines.size() == 4 && lines[2] == QStringLiteral("Fnc_DecodeDictVal"),
              "the name line is Fnc_DecodeDictVal");
    }

    const EntryList entries = clsLS11().DecodeLS11(Claiming(2, 64u << 20));
    Check(entries.size() == 2 && entries[1].size() == (64u << 20) && entries[1][100] == 0,
          "a claim within the limit decodes");
    return failures == 0 ? 0 : 1;
}
