#include "codec/Ls11Dictionary.h"

#include <algorithm>
#include <numeric>

#include "codec/Ls11Layout.h"
#include "common/Failure.h"

ByteCounts CountBytes(const Bytes& entry) {
    // Four interleaved tables keep successive increments of the same value independent.
    std::array<std::array<std::uint32_t, 256>, 4> partial{};
    const std::uint8_t* p = entry.data();
    const std::size_t size = entry.size();
    std::size_t i = 0;
    for (; i + 4 <= size; i += 4) {
        ++partial[0][p[i]];
        ++partial[1][p[i + 1]];
        ++partial[2][p[i + 2]];
        ++partial[3][p[i + 3]];
    }
    for (; i < size; ++i) ++partial[0][p[i]];
    ByteCounts counts{};
    for (const auto& table : partial)
        for (std::size_t b = 0; b < 256; ++b) counts[b] += table[b];
    return counts;
}

Dictionary OrderByFrequency(const ByteCounts& counts) {
    for (const std::uint64_t count : counts)
        if (count > static_cast<std::uint64_t>(ls11::kLongMax)) RaiseOverflow();
    Dictionary dictionary;
    std::iota(dictionary.begin(), dictionary.end(), 0);
    std::stable_sort(dictionary.begin(), dictionary.end(),
                     [&](std::uint8_t a, std::uint8_t b) { return counts[a] > counts[b]; });
    return dictionary;
}

Dictionary FrequencyOrderedDictionary(const EntryList& entries, const char*& procName) {
    procName = "Sub_CountBin";
    ByteCounts total{};
    for (const Bytes& entry : entries) {
        const ByteCounts counts = CountBytes(entry);
        for (std::size_t b = 0; b < 256; ++b) total[b] += counts[b];
    }
    return OrderByFrequency(total);
}
