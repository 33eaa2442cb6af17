/*
 * Converts between bytes and numbers, with overflow checks before narrowing.
 */
#include "common/DwordBytes.h"

#include "common/Failure.h"
#include "common/ProcName.h"

double GFnc_GetDword(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
    gProcName = "GFnc_GetDword";
    // The double factors avoid int overflow: b3 = 128 alone gives 2147483648.
    return b1 * 256.0 + b0 + b2 * 65536.0 + b3 * 16777216.0;
}

std::uint8_t GFnc_GetDwordByte(std::int32_t value, std::int32_t part) {
    gProcName = "GFnc_GetDwordByte";
    const std::int32_t low = value % 256;
    const std::int32_t high = value / 256;
    // Division truncates toward zero, so -1 gives low -1 and high 0 and fails on low.
    if (low < 0 || low > 255 || high < 0 || high > 255) RaiseOverflow();
    return static_cast<std::uint8_t>(part == 1 ? low : high);
}

std::int32_t ToLong(double value) {
    if (value > 2147483647.0) RaiseOverflow();
    return static_cast<std::int32_t>(value);
}
