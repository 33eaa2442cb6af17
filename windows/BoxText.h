#pragma once

#include <string>
#include <string_view>

// The biography box of Windows shows a line break as CR LF; the record holds LF. (A CR that the
// record stores alone the session shows as ␍, so that the box never holds one of its own.)
std::wstring WithCrLf(std::u16string_view text);
std::u16string WithoutCrLf(std::wstring_view shown);
