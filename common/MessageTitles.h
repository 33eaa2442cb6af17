#pragma once

#include <string_view>

// The titles of the message boxes that report what the user can mend and what went wrong.
inline constexpr std::u16string_view kInputErrorTitle = u"入力エラー";
inline constexpr std::u16string_view kProcessErrorTitle = u"処理エラー";
inline constexpr std::u16string_view kDoneTitle = u"完了";
