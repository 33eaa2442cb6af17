#pragma once

#include <string>
#include <string_view>

#include "common/Failure.h"
#include "common/Utf8.h"

// Texts of the table tests as UTF-8, so that a failure prints them readably.
inline std::string Utf8Of(std::u16string_view text) {
    return ToUtf8(text);
}

inline std::string TestName(const char16_t* name) {
    return Utf8Of(name);
}

inline std::u16string MessageOf(const InputRefused& refusal) {
    return refusal.message();
}
