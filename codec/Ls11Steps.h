#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace ls11 {

// The steps of a decode and of an encode. A failure names the step at which it happened, and
// the program shows that step's name as the last line of its report; the names are those of
// the codec's operations, which is what a user reporting a bad archive quotes.
enum class Step : std::uint8_t {
    InitEncWeyl,
    SetHeaderDict,
    SetHeaderPos,
    GetWeylVal,
    GetPosVal,
    PutDictVal,
    PutNoDictVal,
    DecodeDictVal,
    CountBin,
    InitHeaderPos,
    PutCode,
    CreateHeaderPos,
    CombineEncodeVal,
};

// clang-format off
// Indexed by Step.
constexpr const char* kStepNames[] = {
    "Sub_InitEncWeyl",       // the code tables are built; the last step of construction
    // Decoding
    "Sub_SetHeaderDict",     // the dictionary is copied: a container shorter than 272 bytes
    "Sub_SetHeaderPos",      // the entry table is read: a table that does not fit or holds a
                             // value above 2^31 - 1; also entry 0's data outside the container
    "Fnc_GetWeylVal",        // a prefix is read: 31 or more one-bits, or 256 unfinished
    "Fnc_GetPosVal",         // value bits are read: a value above 2^31 - 1
    "Sub_PutDictVal",        // a back-reference is copied: reaching before the output, or a
                             // length that overflows
    "Sub_PutNoDictVal",      // a literal is appended: the output count overflows
    "Fnc_DecodeDictVal",     // an entry is mapped and cut: no index, UnpackedSize 0, no room for
                             // it; also a later entry's data outside the container. The last
                             // step of a decode that succeeds.
    // Encoding
    "Sub_CountBin",          // the bytes are counted: a byte value occurs more than 2^31 - 1 times
    "Sub_InitHeaderPos",     // the entry rows are made: an entry longer than 2^31 - 1 bytes
    "Sub_PutCode",           // the codes are packed: more than 2^31 - 1 packed bytes
    "Sub_CreateHeaderPos",   // the offsets are set: a container longer than 2^31 - 1 bytes
    "Fnc_CombineEncodeVal",  // the container is joined; the last step of an encode that succeeds
};
// clang-format on

constexpr const char* StepName(Step step) {
    return kStepNames[static_cast<std::uint8_t>(step)];
}
static_assert(std::size(kStepNames) == static_cast<std::size_t>(Step::CombineEncodeVal) + 1);

}  // namespace ls11
