#pragma once

#include "codec/EntryList.h"

// The entries of an archive whose one block arrives too long for a save: its 50 index pairs all
// point at one record of 1,400 bytes (11 before the biography), which a save writes 50 times.
// Emptying the biographies of three of its records makes it fit.
inline EntryList EntriesWithATooLongBlock() {
    Bytes block(200, 0x00);
    for (std::size_t pair = 0; pair < 50; ++pair) {
        block[4 * pair] = 200;      // RecordStart 200, little-endian
        block[4 * pair + 2] = 211;  // TextStart 211
    }
    const Bytes record{'N', 0x20, 0x1B, 0x6B, 'F', 0x1B, 0x48, 0x20, 0x05, 0x05, 0x05};
    block.insert(block.end(), record.begin(), record.end());
    block.insert(block.end(), 1386, 'T');
    block.insert(block.end(), 3, 0x05);
    return {Bytes{1, 2, 3}, block};
}
