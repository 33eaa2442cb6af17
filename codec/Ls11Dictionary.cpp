/*
 * Counts byte values per entry and ranks them by their sum over all entries. The counts stay apart
 * because the encoder works out each entry's packed size from its own, while the dictionary needs
 * only the total.
 */
#include "codec/Ls11Dictionary.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <numeric>

#include "codec/Ls11Failure.h"
#include "codec/Ls11Layout.h"

namespace ls11 {
namespace {

ByteCounts CountBytes(const Bytes& entry) {
    // Four interleaved tables keep successive increments of the same value independent; the
    // bytes come eight at a time from one load.
    std::array<std::array<std::uint32_t, 256>, 4> partial{};
    const std::uint8_t* p = entry.data();
    const std::size_t size = entry.size();
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        // memcpy allows any alignment, and byte order does not matter, since each of the eight
        // bytes is counted once.
        std::memcpy(&word, p + i, sizeof word);
        ++partial[0][word & 0xFF];
        ++partial[1][word >> 8 & 0xFF];
        ++partial[2][word >> 16 & 0xFF];
        ++partial[3][word >> 24 & 0xFF];
        ++partial[0][word >> 32 & 0xFF];
        ++partial[1][word >> 40 & 0xFF];
        ++partial[2][word >> 48 & 0xFF];
        ++partial[3][word >> 56];
    }
    // The last size % 8 bytes: an entry of 19 takes two loads and leaves three.
    for (; i < size; ++i) ++partial[0][p[i]];
    ByteCounts counts{};
    for (const auto& table : partial)
        for (std::size_t b = 0; b < 256; ++b) counts[b] += table[b];
    return counts;
}

}  // namespace

std::vector<ByteCounts> CountEntryBytes(const EntryList& entries) {
    std::vector<ByteCounts> counts;
    try {
        counts.resize(entries.size());
    } catch (const std::bad_alloc&) {
        Fail(Fault::OutOfMemory, Step::CountBin);
    }
    for (std::size_t k = 0; k < entries.size(); ++k) counts[k] = CountBytes(entries[k]);
    return counts;
}

Dictionary FrequencyOrderedDictionary(const std::vector<ByteCounts>& entryCounts) {
    ByteCounts total{};
    for (const ByteCounts& counts : entryCounts)
        for (std::size_t b = 0; b < 256; ++b) total[b] += counts[b];
    // The limit applies to the sum, so entries that would each pass alone can still fail together.
    for (const std::uint64_t count : total)
        if (count > static_cast<std::uint64_t>(kLongMax)) Fail(Fault::Overflow, Step::CountBin);
    Dictionary dictionary;
    std::iota(dictionary.begin(), dictionary.end(), 0);
    // Stability keeps the ascending start order among ties: bytes 7, 7, 9 give 7, 9, 0, 1 and so
    // on.
    std::stable_sort(dictionary.begin(), dictionary.end(),
                     [&](std::uint8_t a, std::uint8_t b) { return total[a] > total[b]; });
    return dictionary;
}

}  // namespace ls11
