#pragma once

#include <cstdint>

// The value of four bytes passed least significant first: b0 + 256·b1 + 65536·b2 + 16777216·b3.
// Every value from 0 to 4294967295 is exact.
double GFnc_GetDword(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3);

// The low byte of value for part 1, its high byte for any other part. Both bytes are formed
// first, so any value outside 0..65535 is an overflow failure whichever part is asked for.
std::uint8_t GFnc_GetDwordByte(std::int32_t value, std::int32_t part);

// A GFnc_GetDword result stored in a signed 32-bit integer: above 2147483647 is an overflow.
std::int32_t ToLong(double value);
